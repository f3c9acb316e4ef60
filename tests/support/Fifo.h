#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/// A FIFO that nobody writes to. Whoever opens it to read waits until a writer comes; so once its patience is over,
/// it is opened for writing and closed again and again, and such a reader gets an end of file: a test that should not
/// have waited then fails, and does not hang.
class Fifo {
public:
    explicit Fifo(QString path, std::chrono::milliseconds patience = std::chrono::seconds(5))
        : mPath(std::move(path)), mMade(mkfifo(QFile::encodeName(mPath).constData(), 0600) == 0),
          mReleaser([this, patience] { release(patience); }) {}

    ~Fifo() {
        mDone = true;
        mReleaser.join();
        QFile::remove(mPath);
    }

    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    const QString& path() const { return mPath; }
    bool isMade() const { return mMade; }
    /// Whether somebody waited to read it, and was let go.
    bool heldAReader() const { return mHeldAReader; }

private:
    void release(std::chrono::milliseconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!mDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < end)
                continue;
            // Without a reader, the open fails at once.
            if (const int writer = ::open(QFile::encodeName(mPath).constData(), O_WRONLY | O_NONBLOCK); writer >= 0) {
                mHeldAReader = true;
                ::close(writer);
            }
        }
    }

    const QString mPath;
    const bool mMade;
    std::atomic<bool> mDone = false;
    std::atomic<bool> mHeldAReader = false;
    std::thread mReleaser;
};
