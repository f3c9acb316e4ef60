/*
 * Runs manifest fetches and update downloads on the worker thread and brings their results back to
 * the updater's own thread. The Download objects live on the worker, but their finished handlers
 * have the updater as context, so mUpdateData, mDownloadFolder and mPublishedName are set in the
 * updater's thread. A completed update() records folder and name before it calls doUpdate(), which
 * asks publishedName() first and takeFolderOf() second, because taking the folder ends the path's
 * standing as a download.
 */
#include "UpdaterBase.h"

#include "ByteSize.h"
#include "Download.h"
#include "Platform.h"
#include "UpdateWorker.h"

#include <QBuffer>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* ManifestPath = "/Jsons/UpdaterSeriesQ.json";

// A text that is not a JSON object fails the fetch and leaves the previous manifest in place.
bool acceptManifest(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject()) {
        qWarning("Invalid json data");
        return false;
    }
    UpdaterBase::mUpdateData = document.object();
    return true;
}

} // namespace

bool UpdaterBase::fetchUpdateData() {
    // The loop also ends, with 0, when the application does.
    constexpr int Fetched = 1;
    QEventLoop loop;
    // The QPointer turns a late answer into nothing once the loop has left the stack.
    fetch([waiting = QPointer(&loop)](bool ok) {
        if (waiting)
            waiting->exit(ok ? Fetched : 0);
    });
    return loop.exec() == Fetched;
}

void UpdaterBase::fetchUpdateDataAsync() {
    fetch([this](bool ok) { emit sigFetchUpdateDataFinish(ok); });
}

void UpdaterBase::fetch(const std::function<void(bool ok)>& onFinished) {
    // A base path such as /files/ loses its last slash, since ManifestPath starts with one.
    const QUrl url(Platform::current().updateServerUrl().toString(QUrl::StripTrailingSlash) + ManifestPath);
    UpdateWorker::post([this, url, onFinished, limits = mManifestLimits](QObject* parent) {
        // The buffer only points at this array; the finished handler shares its ownership, so the
        // bytes live until they are parsed.
        const auto text = std::make_shared<QByteArray>();
        auto* download = new Download(std::make_shared<QBuffer>(text.get()), parent);
        connect(download, &Download::finished, this,
                [text, onFinished](bool complete) { onFinished(complete && acceptManifest(*text)); });
        download->start(url, limits);
    });
}

void UpdaterBase::update(const QString& url) {
    report("DownloadState", "Start");
    // Until the download succeeds only its handlers own the folder, so a failure removes it with
    // its contents.
    const auto folder = std::make_shared<QTemporaryDir>();
    const auto onFinished = [this, folder, url](bool complete) {
        report("DownloadState", complete ? "Success" : "Failed");
        if (!complete)
            return;
        mDownloadFolder = folder;
        mPublishedName = QUrl(url).fileName();
        doUpdate(folder->filePath(mLocalName));
    };
    const QString path = folder->filePath(mLocalName);
    UpdateWorker::post([this, url, path, onFinished, limits = mDownloadLimits](QObject* parent) {
        auto* download = new Download(std::make_shared<QFile>(path), parent);
        // With the download as context, the reporter and its counters stay on the worker thread.
        connect(download, &Download::progressed, download, progressReporter("Download"));
        connect(download, &Download::finished, this, onFinished);
        download->start(QUrl(url), limits);
    });
}

QString UpdaterBase::manifestText(const QString& section, const QString& name, const QString& key) {
    return mUpdateData.value(section).toObject().value(name).toObject().value(key).toString();
}

// Queued even in the updater's own thread, so no listener runs inside the caller.
void UpdaterBase::report(const QString& key, const QString& value) {
    QMetaObject::invokeMethod(
        this, [this, key, value] { emit sigProgress(key, value); }, Qt::QueuedConnection);
}

std::function<void(qint64 done, qint64 total)> UpdaterBase::progressReporter(const QString& phase) {
    QElapsedTimer clock;
    clock.start();
    return [this, phase, clock, reported = qint64(0), reportedTotal = qint64(0)](qint64 done, qint64 total) mutable {
        if (done <= reported)
            return;
        reported = done;
        if (total > 0) {
            if (total != std::exchange(reportedTotal, total))
                report(phase + "FileSize", byteSizeText(total));
            // Rounds down: 199 of 200 bytes give "99".
            report(phase + "Progress", QString::number(done * 100 / total));
        }
        // The mean since the reporter was made: 3000000 bytes after 2000 ms give 1500000 a second.
        // The minimum of 1 ms prevents a division by zero.
        report(phase + "Speed", byteSizeText(done * 1000 / std::max<qint64>(clock.elapsed(), 1)) + "/s");
        // Last, because the line that shows it is put together from the size and the speed.
        report(phase + "Completed", byteSizeText(done));
    };
}

QString UpdaterBase::publishedName(const QString& path) const {
    return isDownload(path) ? mPublishedName : QFileInfo(path).fileName();
}

std::shared_ptr<QTemporaryDir> UpdaterBase::takeFolderOf(const QString& path) {
    return isDownload(path) ? std::exchange(mDownloadFolder, nullptr) : nullptr;
}

bool UpdaterBase::isDownload(const QString& path) const {
    return mDownloadFolder && path == mDownloadFolder->filePath(mLocalName);
}
