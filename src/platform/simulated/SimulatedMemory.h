#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// What the simulated interface keeps without power, in a file that outlasts the program: read once at the start,
/// and written again on a thread of its own a moment after each change. A write replaces the whole file or nothing.
class SimulatedMemory {
public:
    /// `snapshot` gives the state to write. It runs on the memory's thread, and takes whatever locks it needs.
    SimulatedMemory(QString path, std::function<QJsonObject()> snapshot);
    /// Writes down what changed since the last write.
    ~SimulatedMemory();
    Q_DISABLE_COPY_MOVE(SimulatedMemory)

    const QString& path() const { return mPath; }

    /// Nothing when there is no file yet, or when it is damaged; that is logged.
    std::optional<QJsonObject> read() const;

    /// The state has changed. It may be called under the lock that `snapshot` takes.
    void changed();
    /// Writes at once, if anything changed since the last write.
    void save();

private:
    void run();
    bool write(const QByteArray& document);

    const QString mPath;
    const std::function<QJsonObject()> mSnapshot;

    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mUnsaved = false;
    bool mEnding = false;

    /// Held for a whole save, so that an older snapshot never overwrites a newer one.
    std::mutex mSaveMutex;
    QByteArray mWritten;
    bool mFailing = false;

    std::thread mThread;
};
