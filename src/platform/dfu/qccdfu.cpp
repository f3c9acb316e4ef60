/*
 * Puts the upgrade code behind a table of C functions. Control passes from start, which checks the
 * file, picks the device and creates the upgrade, through repeated polls to finish. The caller
 * owns the upgrade in between and must hand it to finish once, with no poll during or after that.
 */
#include "qccdfu.h"

#include "DfuImage.h"
#include "DfuUpgrade.h"

namespace {

int device(const QccDfuBus* bus, const QccDfuIds* ids, size_t idCount, size_t index, QccDfuDevice* device) {
    // The bus is searched anew in each call, so an index may mean another device once one has come
    // or gone.
    const std::vector<QccDfuDevice> devices = findDevices(bus, {ids, idCount});
    if (index >= devices.size())
        return 0;
    *device = devices[index];
    return 1;
}

QccDfuStatus start(const QccDfuBus* bus, const QccDfuIds* ids, size_t idCount, const uint8_t* file, size_t size,
                   QccDfuUpgrade** upgrade) {
    // Comes before the bus is looked at, so a damaged file is reported as such even where there is
    // no bus.
    const DfuImage image = DfuImage::read({file, size});
    if (image.status != QccDfuOk)
        return image.status;
    if (!bus)
        return QccDfuNoBus;
    const std::vector<QccDfuDevice> devices = findDevices(bus, {ids, idCount});
    if (devices.size() != 1)
        return devices.empty() ? QccDfuNoDevice : QccDfuSeveralDevices;
    if (!image.fits(devices.front()))
        return QccDfuImageForOtherDevice;
    *upgrade = new QccDfuUpgrade(*bus, devices.front(), image.payload);
    return QccDfuOk;
}

// With QccDfuOk the count therefore equals the total.
QccDfuStatus poll(const QccDfuUpgrade* upgrade, QccDfuProgress* progress) {
    // The status comes first, so that a result is never paired with an older count.
    const QccDfuStatus status = upgrade->status();
    *progress = upgrade->progress();
    return status;
}

// Blocks until the worker thread has ended.
void finish(QccDfuUpgrade* upgrade) {
    delete upgrade;
}

const char* statusText(QccDfuStatus status) {
    switch (status) {
    case QccDfuOk:
        return "Success";
    case QccDfuBusy:
        return "The upgrade is running";
    case QccDfuNoBus:
        return "Firmware cannot be written to a device on this system";
    case QccDfuNoDevice:
        return "No device is connected";
    case QccDfuSeveralDevices:
        return "More than one device is connected";
    case QccDfuImageEmpty:
        return "The firmware image is empty";
    case QccDfuImageDamaged:
        return "The firmware image is damaged";
    case QccDfuImageForOtherDevice:
        return "The firmware image is made for another device";
    case QccDfuTransferFailed:
        return "The connection to the device was lost";
    case QccDfuRejected:
        return "The device rejected the firmware";
    case QccDfuTimedOut:
        return "The device did not answer in time";
    case QccDfuCancelled:
        return "The upgrade was cancelled";
    }
    // Reached only by a number that is none of the enumerators, which a C caller can pass.
    return "Unknown status";
}

} // namespace

const QccDfuApi* qccDfuApi(unsigned version) {
    // Static, so the returned pointer stays valid after the call.
    static constexpr QccDfuApi api{device, start, poll, finish, statusText};
    return version == QCC_DFU_API_VERSION ? &api : nullptr;
}
