#pragma once

#include <QtGlobal>

#include <chrono>
#include <memory>
#include <span>

/// An open HID endpoint, closed by its destructor. One thread may read while another writes.
class HidEndpoint {
public:
    virtual ~HidEndpoint() = default;

    /// Waits for one input report. Returns its length, 0 when the time ran out and -1 when the device is gone.
    virtual int read(std::span<quint8> report, std::chrono::milliseconds timeout) = 0;

    /// Writes one output report, which begins with its report id. Returns the bytes written, or -1.
    virtual int write(std::span<const quint8> report) = 0;
};

/// The HID devices of the computer.
class HidBus {
public:
    virtual ~HidBus() = default;

    /// Both return 0 on success and -1 on failure.
    virtual int init() = 0;
    virtual int exit() = 0;

    /// The first device with these ids, or null.
    virtual std::unique_ptr<HidEndpoint> open(quint16 vendorId, quint16 productId) = 0;
};
