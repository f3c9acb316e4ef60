#include "UpdaterFirmwareQ1.h"

#include "FirmwareFile.h"
#include "USBAudioAPI.h"
#include "UpdateWorker.h"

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
