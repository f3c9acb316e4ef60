/*
 * Keeps a JSON file in step with state that belongs to its owner. changed() only sets a flag; the
 * thread in run() sees it and lets further changes gather, then save() asks for a snapshot and
 * writes it if it differs from the last document written. mMutex guards the flags and is not held
 * during the snapshot, so the owner may call changed() under the very lock that its snapshot
 * takes.
 */
#include "SimulatedMemory.h"

#include "OwnFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <pthread.h>

using namespace std::chrono_literals;

namespace {

/// Gathers a burst of commands, such as a workspace load or a drag, into one write.
constexpr auto gatherTime = 200ms;

} // namespace

SimulatedMemory::SimulatedMemory(QString path, std::function<QJsonObject()> snapshot)
    : mPath(std::move(path)), mSnapshot(std::move(snapshot)), mThread([this] { run(); }) {}

SimulatedMemory::~SimulatedMemory() {
    {
        const std::scoped_lock lock(mMutex);
        mEnding = true;
        mChanged.notify_all();
    }
    // With the thread gone, save() runs here on the caller's thread, so whatever the snapshot
    // reads must still exist.
    mThread.join();
    save();
}

std::optional<QJsonObject> SimulatedMemory::read() const {
    QFile file(mPath);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "SimulatedMemory::read //cannot read" << mPath
                             << "so the interface starts fresh:" << file.errorString();
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        qWarning().noquote() << "SimulatedMemory::read //damaged file" << mPath << "so the interface starts fresh:"
                             << (error.error == QJsonParseError::NoError ? "no object" : error.errorString());
        return std::nullopt;
    }
    return document.object();
}

void SimulatedMemory::changed() {
    const std::scoped_lock lock(mMutex);
    mUnsaved = true;
    mChanged.notify_all();
}

void SimulatedMemory::save() {
    const std::scoped_lock saving(mSaveMutex);
    {
        const std::scoped_lock lock(mMutex);
        if (!std::exchange(mUnsaved, false))
            return;
    }
    // Taken after the mark is cleared: a change from now on is either in it or marks the state again.
    const QByteArray document = QJsonDocument(mSnapshot()).toJson();
    // Commands that alter nothing cost no write. After a failed write mWritten stays as it was, so
    // the next change tries again.
    if (document != mWritten && write(document))
        mWritten = document;
}

void SimulatedMemory::run() {
    pthread_setname_np(pthread_self(), "qcc-sim-memory");
    std::unique_lock lock(mMutex);
    while (!mEnding) {
        mChanged.wait(lock, [this] { return mEnding || mUnsaved; });
        // Waits only for the end, so further changes do not put the write off: a long drag is
        // still saved about every 200 ms.
        mChanged.wait_for(lock, gatherTime, [this] { return mEnding; });
        // save() locks mMutex itself. A change made meanwhile sets mUnsaved, and the next wait
        // returns at once.
        lock.unlock();
        save();
        lock.lock();
    }
}

bool SimulatedMemory::write(const QByteArray& document) {
    const bool written =
        QDir().mkpath(QFileInfo(mPath).absolutePath()) &&
        OwnFile::write(mPath, [&document](QIODevice& file) { return file.write(document) == document.size(); });
    // Every change tries again, and would say so again.
    if (written)
        mFailing = false;
    else if (!std::exchange(mFailing, true))
        qWarning().noquote() << "SimulatedMemory::write //failed to write" << mPath;
    return written;
}
