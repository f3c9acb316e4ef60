/*
 * Upgrades one device on a worker thread in three steps, each run only if the one before it
 * succeeded: get the device into its bootloader, bring that to rest, send the payload block by
 * block. After each block the device's status is polled until it is ready for the next. Count and
 * result reach other threads through atomics, and the destructor sets the flag that ends the
 * waiting loops.
 */
#include "DfuUpgrade.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr uint16_t DetachTimeoutMs = 1000;
constexpr auto RestartLimit = 10s;
constexpr auto RestartPollInterval = 10ms;
constexpr auto BlockLimit = 5s;

std::chrono::milliseconds pollTimeout(const Dfu::Report& report) {
    const uint8_t* bytes = report.pollTimeoutMs;
    // The bytes 0x10, 0x27, 0x00 give 16 + 39 * 256 = 10000 ms.
    return std::chrono::milliseconds(bytes[0] | bytes[1] << 8 | bytes[2] << 16);
}

} // namespace

std::vector<QccDfuDevice> findDevices(const QccDfuBus* bus, std::span<const QccDfuIds> ids) {
    std::vector<QccDfuDevice> devices;
    QccDfuDevice device{};
    const auto describesDevice = [&device](QccDfuIds pair) {
        return pair.vendorId == device.vendorId && pair.productId == device.productId;
    };
    for (size_t index = 0; bus && bus->describe(bus->context, index, &device); ++index) {
        if (std::any_of(ids.begin(), ids.end(), describesDevice))
            devices.push_back(device);
    }
    return devices;
}

// The thread may run before the constructor returns, so mThread has to stay the last member: the
// others are then initialised before run() uses them. The payload is copied, but the bus context
// is only pointed to and must outlive the upgrade.
QccDfuUpgrade::QccDfuUpgrade(const QccDfuBus& bus, const QccDfuDevice& device, std::span<const uint8_t> payload)
    : mBus(bus), mDevice(device), mPayload(payload.begin(), payload.end()), mThread([this] { mStatus = run(); }) {}

QccDfuUpgrade::~QccDfuUpgrade() {
    // Set before the join, which otherwise waits for the whole upgrade. A request or sleep under
    // way still finishes first.
    mCancelled = true;
    mThread.join();
}

QccDfuStatus QccDfuUpgrade::run() {
    for (const auto step :
         {&QccDfuUpgrade::enterBootloader, &QccDfuUpgrade::resetTransfer, &QccDfuUpgrade::writePayload}) {
        if (const QccDfuStatus status = (this->*step)(); status != QccDfuOk)
            return status;
    }
    return QccDfuOk;
}

QccDfuStatus QccDfuUpgrade::enterBootloader() {
    if (mDevice.inBootloader)
        return QccDfuOk;
    // A device may leave the bus before it answers, so only its return tells whether it obeyed.
    request(Dfu::Detach, DetachTimeoutMs);
    const QccDfuIds ids[] = {{mDevice.vendorId, mDevice.productId}};
    const auto deadline = Clock::now() + RestartLimit;
    while (!mCancelled) {
        for (const QccDfuDevice& device : findDevices(&mBus, ids)) {
            if (device.inBootloader) {
                // The restart changes the address, so the whole description is replaced, block
                // size included.
                mDevice = device;
                return QccDfuOk;
            }
        }
        if (Clock::now() > deadline)
            return QccDfuTimedOut;
        std::this_thread::sleep_for(RestartPollInterval);
    }
    return QccDfuCancelled;
}

/// An earlier upgrade may have left the bootloader in its error state or in the middle of an image.
QccDfuStatus QccDfuUpgrade::resetTransfer() {
    Dfu::Report report{};
    // With a block size of 0 the first block would be empty, which already means the end of the
    // image.
    if (!readReport(report) || mDevice.blockSize == 0)
        return QccDfuTransferFailed;
    if (report.state == Dfu::Idle || request(report.state == Dfu::Error ? Dfu::ClearStatus : Dfu::Abort))
        return QccDfuOk;
    return QccDfuTransferFailed;
}

/// The last block is empty: it makes the bootloader check the image and restart with it.
QccDfuStatus QccDfuUpgrade::writePayload() {
    for (uint16_t number = 0;; ++number) {
        // With blocks of 1024, a payload of 2500 bytes goes out as 1024, 1024, 452 and 0 bytes.
        const size_t size = std::min<size_t>(mDevice.blockSize, mPayload.size() - mWritten);
        const QccDfuStatus status = writeBlock(number, std::span(mPayload).subspan(mWritten, size));
        if (status != QccDfuOk || size == 0)
            return status;
        mWritten += size;
    }
}

QccDfuStatus QccDfuUpgrade::writeBlock(uint16_t number, std::span<uint8_t> block) {
    if (!request(Dfu::Download, number, block))
        return QccDfuTransferFailed;
    const auto deadline = Clock::now() + BlockLimit;
    while (!mCancelled) {
        Dfu::Report report{};
        if (!readReport(report))
            return QccDfuTransferFailed;
        if (report.fault != Dfu::NoFault)
            return QccDfuRejected;
        // After the empty block, Manifest means that the device is still at work, so polling goes
        // on.
        if (block.empty() ? report.state == Dfu::ManifestWaitReset || report.state == Dfu::Idle
                          : report.state == Dfu::DownloadIdle)
            return QccDfuOk;
        // The device sets the pace, but a timeout of 0 must not turn this into a busy loop. A wait
        // that would pass the deadline is not begun.
        const auto nextPoll = Clock::now() + std::max(pollTimeout(report), 1ms);
        if (nextPoll > deadline)
            return QccDfuTimedOut;
        std::this_thread::sleep_until(nextPoll);
    }
    return QccDfuCancelled;
}

bool QccDfuUpgrade::request(Dfu::Request request, uint16_t value, std::span<uint8_t> data) {
    return mBus.request(mBus.context, mDevice.address, request, value, data.data(), uint16_t(data.size())) != 0;
}

bool QccDfuUpgrade::readReport(Dfu::Report& report) {
    return request(Dfu::GetStatus, 0, {reinterpret_cast<uint8_t*>(&report), sizeof report});
}
