#pragma once

#include "DfuProtocol.h"
#include "qccdfu.h"

#include <span>

/// A firmware file taken apart. A file without a suffix is all payload and fits every device.
struct DfuImage {
    QccDfuStatus status = QccDfuOk;
    std::span<const uint8_t> payload;
    QccDfuIds ids{Dfu::AnyId, Dfu::AnyId};

    static DfuImage read(std::span<const uint8_t> file);

    bool fits(const QccDfuDevice& device) const;
};
