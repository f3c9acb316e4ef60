#pragma once

#include "UpdaterBase.h"

#include <QStringList>
#include <QTest>

/// The warning of a download that a server cuts short, whichever side sees it first: Qt, when the connection closes
/// while it still waits for bytes, or the download's own check of the length, when Qt ends the reply without an
/// error. Both are the right failure, and a test asserts what follows from it rather than which one came.
inline constexpr char cutShortWarning[] = "Failed to download .*(Connection closed|cut short)";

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
