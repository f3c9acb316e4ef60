#pragma once

#include "Download.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

/// What the software and the firmware updater share: the manifest, the download and the progress reports.
///
/// An updater is called in the GUI thread and signals in it, always from the event loop. The work in between is done
/// on the UpdateWorker.
class UpdaterBase : public QObject {
    Q_OBJECT
public:
    /// The last manifest that was fetched successfully.
    static inline QJsonObject mUpdateData;

    /// The version that is installed now: the application's, or the one that the connected device has reported.
    QString currentVersion() const { return mCurrentVersion; }
    void setCurrentVersion(const QString& version) { mCurrentVersion = version; }

    /// Waits in a local event loop, and does not signal its end.
    bool fetchUpdateData();
    void fetchUpdateDataAsync();

    /// Downloads a file and installs it.
    void update(const QString& url);
    /// Installs a file that is on disk.
    virtual void doUpdate(const QString& path) = 0;

    /// What a download of `update` may take.
    Download::Limits downloadLimits() const { return mDownloadLimits; }
    void setDownloadLimits(const Download::Limits& limits) { mDownloadLimits = limits; }
    /// What the manifest may take, for both updaters. It is small, and the connector waits for it with no button.
    static void setManifestLimits(const Download::Limits& limits) { mManifestLimits = limits; }

signals:
    /// The key is "Download" or "Update", followed by "State" ("Start", "Success" or "Failed"), "Progress" (whole
    /// percent), "FileSize", "Speed" or "Completed".
    void sigProgress(const QString& key, const QString& value);
    void sigFetchUpdateDataFinish(bool ok);

protected:
    /// A download is stored as `localName` in a private folder, whatever the server calls it.
    UpdaterBase(const QString& localName, const Download::Limits& downloadLimits)
        : mLocalName(localName), mDownloadLimits(downloadLimits) {}

    /// A text of the manifest; empty when a level is missing or of another type.
    static QString manifestText(const QString& section, const QString& name, const QString& key);

    /// May be called from any thread.
    void report(const QString& key, const QString& value);
    /// A function, for one thread, that turns byte counts into the reports of the phase "Download" or "Update".
    std::function<void(qint64 done, qint64 total)> progressReporter(const QString& phase);

    /// The name under which a file was published, if it is the last download; else its own.
    QString publishedName(const QString& path) const;
    /// Hands over the private folder that holds `path`, or null if the file was not downloaded.
    std::shared_ptr<QTemporaryDir> takeFolderOf(const QString& path);

private:
    void fetch(const std::function<void(bool ok)>& onFinished);
    bool isDownload(const QString& path) const;

    const QString mLocalName;
    QString mCurrentVersion;
    Download::Limits mDownloadLimits;
    static inline Download::Limits mManifestLimits{
        .maxBytes = 1 << 20, .stall = std::chrono::seconds(2), .deadline = std::chrono::seconds(10)};
    std::shared_ptr<QTemporaryDir> mDownloadFolder;
    QString mPublishedName;
};
