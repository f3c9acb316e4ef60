#pragma once

#include "dfu/DfuProtocol.h"
#include "dfu/qccdfu.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <mutex>
#include <span>

class SimulatedInterface;

/// The DFU side of the simulated interface, as the only device of a bus. It takes an image block by block, checks it,
/// installs it and restarts the interface. Every operation may be called from any thread.
class SimulatedBootloader {
public:
    /// What happens in the middle of an image.
    enum class Conduct {
        Normal,
        Unplugs,    ///< The cable is pulled.
        StaysBusy,  ///< No block is finished until the conduct changes.
        WriteFails, ///< The flash memory reports an error.
    };

    explicit SimulatedBootloader(std::shared_ptr<SimulatedInterface> device);

    const QccDfuBus& bus() const { return mBus; }

    void setConduct(Conduct conduct);
    /// How long one of an image's two hundred blocks takes to write.
    void setBlockTime(std::chrono::milliseconds time);
    int requestCount() const;

private:
    using Clock = std::chrono::steady_clock;

    bool describe(QccDfuDevice& device) const;
    bool request(uint32_t address, uint8_t request, uint16_t value, std::span<uint8_t> data);

    // These expect mMutex to be held.
    bool download(uint16_t number, std::span<const uint8_t> block);
    bool reportStatus(std::span<uint8_t> data);
    void finishBlock();
    void finishImage();
    void fail(Dfu::Fault fault);
    void reset();

    const std::shared_ptr<SimulatedInterface> mDevice;
    const QccDfuBus mBus;

    mutable std::mutex mMutex;
    Conduct mConduct = Conduct::Normal;
    std::chrono::milliseconds mBlockTime{0};
    int mRequestCount = 0;
    Dfu::State mState = Dfu::Idle;
    Dfu::Fault mFault = Dfu::NoFault;
    uint16_t mNextBlock = 0;
    Clock::time_point mBlockWritten;
    QByteArray mImage;
};
