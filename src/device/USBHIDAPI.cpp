#include "USBHIDAPI.h"

#include "HidBus.h"
#include "Platform.h"

#include <atomic>

namespace {

/// A device that does not take a report is taken as gone, like one whose read fails: from then on its reads fail
/// too, so the reader thread reports the loss, and the program looks for the device again instead of showing a
/// console that reaches nothing.
class LinkEndpoint : public HidEndpoint {
public:
    explicit LinkEndpoint(std::unique_ptr<HidEndpoint> endpoint) : mEndpoint(std::move(endpoint)) {}

    int read(std::span<quint8> report, std::chrono::milliseconds timeout) override {
        if (mWriteFailed)
            return -1;
        const int length = mEndpoint->read(report, timeout);
        // A write may have failed while this waited.
        return mWriteFailed ? -1 : length;
    }

    int write(std::span<const quint8> report) override {
        const int written = mEndpoint->write(report);
        if (written < 0)
            mWriteFailed = true;
        return written;
    }

private:
    const std::unique_ptr<HidEndpoint> mEndpoint;
    std::atomic<bool> mWriteFailed = false;
};

std::shared_ptr<HidEndpoint> openEndpoint;

} // namespace

int USBHIDAPI::init() {
    return Platform::current().hid().init();
}

int USBHIDAPI::exit() {
    closeDevice();
    return Platform::current().hid().exit();
}

bool USBHIDAPI::openDevice(unsigned int vendorId, unsigned int productId) {
    closeDevice();
    if (auto endpoint = Platform::current().hid().open(static_cast<quint16>(vendorId), static_cast<quint16>(productId)))
        openEndpoint = std::make_shared<LinkEndpoint>(std::move(endpoint));
    return openEndpoint != nullptr;
}

void USBHIDAPI::closeDevice() {
    openEndpoint.reset();
}

std::shared_ptr<HidEndpoint> USBHIDAPI::device() {
    return openEndpoint;
}
