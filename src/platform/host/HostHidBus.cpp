/*
 * Opens HID devices through hidapi and wraps each handle in an endpoint that owns and closes it.
 */
#include "HostHidBus.h"

#include <hidapi.h>

namespace {

/// An open hidapi handle, closed when its last user lets go.
class HidapiEndpoint : public HidEndpoint {
public:
    explicit HidapiEndpoint(hid_device* handle) : mHandle(handle, hid_close) {}

    int read(std::span<quint8> report, std::chrono::milliseconds timeout) override {
        // Gives the number of bytes read, 0 when the time runs out and -1 on an error.
        return hid_read_timeout(mHandle.get(), report.data(), report.size(), static_cast<int>(timeout.count()));
    }

    int write(std::span<const quint8> report) override {
        // hidapi takes the first byte as the report number, 0 for a device without numbered
        // reports.
        return hid_write(mHandle.get(), report.data(), report.size());
    }

private:
    std::unique_ptr<hid_device, decltype(&hid_close)> mHandle;
};

} // namespace

int HostHidBus::init() {
    return hid_init();
}

int HostHidBus::exit() {
    return hid_exit();
}

std::unique_ptr<HidEndpoint> HostHidBus::open(quint16 vendorId, quint16 productId) {
    hid_device* handle = hid_open(vendorId, productId, nullptr);
    return handle ? std::make_unique<HidapiEndpoint>(handle) : nullptr;
}
