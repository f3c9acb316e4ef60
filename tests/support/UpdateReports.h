#pragma once

#include "UpdaterBase.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

/// The warning of a download whose connection ends before the end that its head announced.
inline constexpr char cutShortWarning[] = "Failed to download .*cut short";

/// Whether the updaters' thread exists, as the system lists this process's threads. A thread that has ended may stay
/// listed for a moment.
inline bool updaterThreadRuns() {
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + "/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "qcc-updater")
            return true;
    }
    return false;
}

/// Records the progress reports of an updater as "key=value".
class UpdateReports : public QObject {
public:
    explicit UpdateReports(UpdaterBase& updater) {
        connect(&updater, &UpdaterBase::sigProgress, this,
                [this](const QString& key, const QString& value) { mReports.append(key + '=' + value); });
    }

    const QStringList& all() const { return mReports; }

    QStringList values(const QString& key) const {
        return mReports.filter(key + '=').replaceInStrings(key + '=', QString());
    }

    /// Waits for a failure or a finished upgrade, and returns the state reports.
    QStringList statesAtEnd() const {
        const auto ended = [this] {
            return mReports.contains("UpdateState=Success") || !mReports.filter("State=Failed").isEmpty();
        };
        return QTest::qWaitFor(ended, 60'000) ? mReports.filter("State=") : QStringList{"never ended"};
    }

private:
    QStringList mReports;
};
