#include "WorkspaceStore.h"

#include "IniText.h"

#include <QDebug>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

/// A change is to be on the disk within a quarter of a second, and the write takes its share of that.
constexpr auto gatheringTime = 150ms;

} // namespace

WorkspaceStore::WorkspaceStore(const QString& fileName, const WorkspaceContent& content)
    : mFileName(fileName), mContent(content) {
    mGathering.setSingleShot(true);
    mGathering.setInterval(gatheringTime);
    mGathering.callOnTimeout([this] { startWriting(); });
}

WorkspaceStore::~WorkspaceStore() {
    flush();
}

bool WorkspaceStore::contains(const QString& group, const QString& key) const {
    return mContent.value(group).contains(key);
}

QVariant WorkspaceStore::value(const QString& group, const QString& key) const {
    return mContent.value(group).value(key);
}

/// A value that the file would hold as it holds it already writes nothing, whatever its type here: a page that loads
/// its workspace sets each of its values again.
void WorkspaceStore::setValue(const QString& group, const QString& key, const QVariant& value) {
    if (const auto values = mContent.constFind(group); values != mContent.cend()) {
        if (const auto stored = values->constFind(key);
            stored != values->cend() && IniText::valueText(*stored) == IniText::valueText(value))
            return;
    }
    mContent[group][key] = value;
    mUnwritten = true;
    if (!mGathering.isActive())
        mGathering.start();
}

bool WorkspaceStore::flush() {
    mGathering.stop();
    finishWriting();
    if (mUnwritten)
        mUnwritten = !recordResult(WorkspaceFile::write(mFileName, mContent));
    if (mUnwritten)
        mGathering.start();
    return !mUnwritten;
}

bool WorkspaceStore::replace(const WorkspaceContent& content) {
    finishWriting();
    if (!WorkspaceFile::write(mFileName, content))
        return false;
    mContent = content;
    abandon();
    return true;
}

void WorkspaceStore::abandon() {
    mGathering.stop();
    finishWriting();
    mUnwritten = false;
}

void WorkspaceStore::startWriting() {
    if (mWriting.valid() && mWriting.wait_for(0s) != std::future_status::ready) {
        mGathering.start();
        return;
    }
    finishWriting();
    if (!std::exchange(mUnwritten, false))
        return;
    mWriting = std::async(std::launch::async, WorkspaceFile::write, mFileName, mContent);
    mGathering.start(); // To collect the result, and to try again after a failure.
}

void WorkspaceStore::finishWriting() {
    if (mWriting.valid() && !recordResult(mWriting.get()))
        mUnwritten = true;
}

bool WorkspaceStore::recordResult(bool written) {
    const bool startsFailing = !written && !mFailing;
    mFailing = !written;
    if (startsFailing) {
        qWarning().noquote() << "WorkspaceStore::flush //failed to write" << mFileName;
        if (mFailureHandler)
            mFailureHandler();
    }
    return written;
}
