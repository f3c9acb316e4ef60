/*
 * Plays the device side of a firmware download as a state machine. Blocks move it from Idle to
 * DownloadBusy, and only a status request that comes after the write time moves it on to
 * DownloadIdle. An empty block leads to Manifest, where the next status request checks and
 * installs the image and restarts the interface. A host must therefore poll between blocks, or its
 * next block is refused.
 */
#include "SimulatedBootloader.h"

#include "SimulatedImage.h"
#include "SimulatedInterface.h"

#include <QtEndian>

#include <cstring>

namespace {

using Stage = SimulatedInterface::Stage;

constexpr uint16_t BlockSize = 1024;
// The count includes the block being finished, so a mishap first strikes block number 80, the 81st
// of an image.
constexpr uint16_t BlocksBeforeMishap = 80;

// The stage doubles as the bus address, so a restart into another stage gives the device a new
// one, and requests to the old address fail.
uint32_t addressIn(Stage stage) {
    return static_cast<uint32_t>(stage);
}

} // namespace

SimulatedBootloader::SimulatedBootloader(std::shared_ptr<SimulatedInterface> device)
    : mDevice(std::move(device)),
      mBus{.context = this,
           .describe = [](void* self, size_t index, QccDfuDevice* found) -> int {
               return index == 0 && static_cast<SimulatedBootloader*>(self)->describe(*found);
           },
           .request = [](void* self, uint32_t address, uint8_t request, uint16_t value, uint8_t* data,
                         uint16_t size) -> int {
               return static_cast<SimulatedBootloader*>(self)->request(address, request, value, {data, size});
           }} {}

void SimulatedBootloader::setConduct(Conduct conduct) {
    const std::scoped_lock lock(mMutex);
    mConduct = conduct;
}

void SimulatedBootloader::setBlockTime(std::chrono::milliseconds time) {
    const std::scoped_lock lock(mMutex);
    mBlockTime = time;
}

int SimulatedBootloader::requestCount() const {
    const std::scoped_lock lock(mMutex);
    return mRequestCount;
}

// Needs no lock of its own, as it reads nothing that mMutex guards.
bool SimulatedBootloader::describe(QccDfuDevice& device) const {
    const Stage stage = mDevice->stage();
    device = {.address = addressIn(stage),
              .vendorId = SimulatedInterface::vendorId,
              .productId = SimulatedInterface::productId,
              .blockSize = BlockSize,
              .inBootloader = stage == Stage::Bootloader};
    qstrncpy(device.product, qPrintable(mDevice->productName()), sizeof device.product);
    return stage != Stage::Absent;
}

bool SimulatedBootloader::request(uint32_t address, uint8_t request, uint16_t value, std::span<uint8_t> data) {
    const std::scoped_lock lock(mMutex);
    const Stage stage = mDevice->stage();
    if (stage == Stage::Absent || address != addressIn(stage))
        return false;
    ++mRequestCount;
    // The running application knows a single request, the one that takes it into the bootloader.
    if (stage == Stage::Application) {
        if (request == Dfu::Detach)
            mDevice->restartInto(Stage::Bootloader);
        return request == Dfu::Detach;
    }
    if (request == Dfu::Download)
        return download(value, data);
    if (request == Dfu::GetStatus)
        return reportStatus(data);
    // Exactly one request leads back to Idle: ClearStatus after an error, Abort in every other
    // state. Both discard the blocks received so far.
    if (request != (mState == Dfu::Error ? Dfu::ClearStatus : Dfu::Abort))
        return false;
    reset();
    return true;
}

bool SimulatedBootloader::download(uint16_t number, std::span<const uint8_t> block) {
    // Blocks must arrive in order from 0, and only when the previous one is finished. A breach is
    // kept as a fault until the host clears it.
    if ((mState != Dfu::Idle && mState != Dfu::DownloadIdle) || number != mNextBlock || block.size() > BlockSize) {
        fail(Dfu::UnexpectedRequest);
        return false;
    }
    ++mNextBlock;
    mImage.append(reinterpret_cast<const char*>(block.data()), qsizetype(block.size()));
    mState = block.empty() ? Dfu::Manifest : Dfu::DownloadBusy;
    mBlockWritten = Clock::now() + mBlockTime;
    return true;
}

bool SimulatedBootloader::reportStatus(std::span<uint8_t> data) {
    if (data.size() != sizeof(Dfu::Report))
        return false;
    // Before the write time has passed, the state stays DownloadBusy and the report says so.
    if (mState == Dfu::DownloadBusy && Clock::now() >= mBlockWritten)
        finishBlock();
    else if (mState == Dfu::Manifest)
        finishImage();

    Dfu::Report report{.fault = mFault, .state = mState};
    qToLittleEndian(quint16(mBlockTime.count()), report.pollTimeoutMs);
    std::memcpy(data.data(), &report, sizeof report);
    // The report is already copied, so the host still sees ManifestWaitReset before the state is
    // cleared and the interface restarts.
    if (mState == Dfu::ManifestWaitReset) {
        reset();
        mDevice->restartInto(Stage::Application);
    }
    return true;
}

void SimulatedBootloader::finishBlock() {
    switch (mNextBlock > BlocksBeforeMishap ? mConduct : Conduct::Normal) {
    case Conduct::Normal:
        mState = Dfu::DownloadIdle;
        break;
    case Conduct::Unplugs:
        mDevice->unplug();
        break;
    // The state remains DownloadBusy, so each later poll comes back here, and a change to Normal
    // lets the block finish.
    case Conduct::StaysBusy:
        break;
    case Conduct::WriteFails:
        fail(Dfu::WriteFailed);
        break;
    }
}

void SimulatedBootloader::finishImage() {
    // The whole image is checked before anything is installed, so a damaged one leaves the old
    // firmware in place.
    if (const auto version = SimulatedImage::versionIn(mImage, mDevice->productName())) {
        mDevice->installFirmware(*version);
        mState = Dfu::ManifestWaitReset;
    } else {
        fail(Dfu::WrongFile);
    }
}

void SimulatedBootloader::fail(Dfu::Fault fault) {
    mState = Dfu::Error;
    mFault = fault;
}

void SimulatedBootloader::reset() {
    mState = Dfu::Idle;
    mFault = Dfu::NoFault;
    mNextBlock = 0;
    mImage.clear();
}
