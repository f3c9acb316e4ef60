#pragma once

#include "DfuProtocol.h"
#include "qccdfu.h"

#include <atomic>
#include <chrono>
#include <span>
#include <thread>
#include <vector>

/// The devices on a bus, which may be null, that have one of the ids.
std::vector<QccDfuDevice> findDevices(const QccDfuBus* bus, std::span<const QccDfuIds> ids);

/// One upgrade of one device, running on a thread of its own from its construction.
struct QccDfuUpgrade {
public:
    QccDfuUpgrade(const QccDfuBus& bus, const QccDfuDevice& device, std::span<const uint8_t> payload);
    ~QccDfuUpgrade();

    QccDfuStatus status() const { return mStatus; }
    QccDfuProgress progress() const { return {mWritten, mPayload.size()}; }

private:
    using Clock = std::chrono::steady_clock;

    QccDfuStatus run();
    QccDfuStatus enterBootloader();
    QccDfuStatus resetTransfer();
    QccDfuStatus writePayload();
    QccDfuStatus writeBlock(uint16_t number, std::span<uint8_t> block);

    bool request(Dfu::Request request, uint16_t value = 0, std::span<uint8_t> data = {});
    bool readReport(Dfu::Report& report);

    const QccDfuBus mBus;
    QccDfuDevice mDevice;
    std::vector<uint8_t> mPayload;
    std::atomic<size_t> mWritten = 0;
    std::atomic<QccDfuStatus> mStatus = QccDfuBusy;
    std::atomic<bool> mCancelled = false;
    std::thread mThread;
};
