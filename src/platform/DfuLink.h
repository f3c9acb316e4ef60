#pragma once

#include "dfu/qccdfu.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

/// The DFU library, a bus and the ids to look for on it. A copy can be taken to another thread.
struct DfuLink {
    using ProgressHandler = std::function<void(qint64 written, qint64 total)>;

    /// Loads the library for the rest of the process. Null when it is missing or of another version.
    static const QccDfuApi* loadLibrary(const QString& path);

    /// The product names of the devices that are in their bootloader, and so are no audio devices.
    QStringList bootloaderNames() const;
    /// Writes a firmware file to the one connected device and waits for the end. Logs why it failed.
    bool upgrade(const QByteArray& file, const ProgressHandler& onProgress) const;

    const QccDfuApi* api = nullptr;
    std::shared_ptr<const QccDfuBus> bus;
    std::vector<QccDfuIds> ids;
};
