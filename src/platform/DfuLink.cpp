/*
 * Finds devices in bootloader mode and writes firmware to them through a table of functions from a
 * library loaded at run time. Without that table the search finds nothing and an upgrade fails at
 * once. An upgrade blocks its thread until the library stops reporting busy.
 */
#include "DfuLink.h"

#include <QDebug>
#include <QLibrary>

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds ProgressInterval{10};

// The handler runs on the calling thread after each poll, the last one included, so it also sees
// the final count.
QccDfuStatus follow(const QccDfuApi& api, const QccDfuUpgrade* upgrade, const DfuLink::ProgressHandler& onProgress) {
    QccDfuStatus status = QccDfuBusy;
    while (status == QccDfuBusy) {
        std::this_thread::sleep_for(ProgressInterval);
        QccDfuProgress progress{};
        status = api.poll(upgrade, &progress);
        onProgress(qint64(progress.written), qint64(progress.total));
    }
    return status;
}

/// Goes to the standard output, past the log. The bus is searched several times a second, so only news is printed.
void printEnumeration(const QStringList& names) {
    // Each thread compares with its own last list. That list starts empty, so a first search
    // without devices prints nothing.
    thread_local QStringList printed;
    if (std::exchange(printed, names) == names)
        return;
    std::printf("Enumerating DFU devices: %d found\n", int(names.size()));
    for (int index = 0; index < names.size(); ++index)
        std::printf("DFU device %d: %s\n", index + 1, qUtf8Printable(names[index]));
    std::fflush(stdout);
}

} // namespace

const QccDfuApi* DfuLink::loadLibrary(const QString& path) {
    // Destroying a QLibrary does not unload the library, so the returned table outlives this
    // object.
    QLibrary library(path);
    const auto entryPoint = reinterpret_cast<decltype(&qccDfuApi)>(library.resolve("qccDfuApi"));
    if (!entryPoint) {
        qWarning().noquote() << "Failed to load the DFU library:" << library.errorString();
        return nullptr;
    }
    const QccDfuApi* api = entryPoint(QCC_DFU_API_VERSION);
    if (!api)
        qWarning() << "The DFU library does not support API version" << QCC_DFU_API_VERSION;
    return api;
}

QStringList DfuLink::bootloaderNames() const {
    QStringList names;
    QccDfuDevice device{};
    for (size_t index = 0; api && api->device(bus.get(), ids.data(), ids.size(), index, &device); ++index) {
        // The length is bounded because the name may fill its array without a terminating zero.
        if (device.inBootloader)
            names.append(QString::fromUtf8(device.product, qstrnlen(device.product, sizeof device.product)));
    }
    printEnumeration(names);
    return names;
}

bool DfuLink::upgrade(const QByteArray& file, const ProgressHandler& onProgress) const {
    if (!api) {
        qWarning("Firmware upgrade failed: the DFU library is not loaded");
        return false;
    }
    QccDfuUpgrade* upgrade = nullptr;
    QccDfuStatus status = api->start(bus.get(), ids.data(), ids.size(),
                                     reinterpret_cast<const uint8_t*>(file.constData()), file.size(), &upgrade);
    if (status == QccDfuOk) {
        status = follow(*api, upgrade, onProgress);
        // Reached after a failed transfer too, but not when start() itself fails.
        api->finish(upgrade);
    }
    if (status != QccDfuOk)
        qWarning("Firmware upgrade failed with status %d: %s", int(status), api->statusText(status));
    return status == QccDfuOk;
}
