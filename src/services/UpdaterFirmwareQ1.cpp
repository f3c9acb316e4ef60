#include "UpdaterFirmwareQ1.h"

#include "FirmwareFile.h"
#include "USBAudioAPI.h"
#include "UpdateWorker.h"

namespace {

/// A few megabytes come in well within this even over a slow line, and a server that dribbles cannot keep the progress
/// page up for longer: the device waits in its bootloader meanwhile.
constexpr std::chrono::minutes DownloadDeadline{5};

} // namespace

UpdaterFirmwareQ1::UpdaterFirmwareQ1()
    : UpdaterBase("firmware", {.maxBytes = firmwareSizeLimit, .deadline = DownloadDeadline}) {}

UpdaterFirmwareQ1& UpdaterFirmwareQ1::instance() {
    static UpdaterFirmwareQ1 updater;
    return updater;
}

void UpdaterFirmwareQ1::doUpdate(const QString& path) {
    report("UpdateState", "Start");
    const QString name = publishedName(path);
    // The job holds the folder of a download, which so goes away with it.
    UpdateWorker::post(
        [this, path, name, folder = takeFolderOf(path), dfu = USBAudioAPI::mInstance.dfuLink()](QObject*) {
            const std::optional<QByteArray> image = readFirmwareFile(path, name);
            const bool upgraded = image && dfu.upgrade(*image, progressReporter("Update"));
            report("UpdateState", upgraded ? "Success" : "Failed");
        });
}
