#include "USBHIDAPI.h"

#include "HidBus.h"
#include "Platform.h"

namespace {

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
    openEndpoint = Platform::current().hid().open(static_cast<quint16>(vendorId), static_cast<quint16>(productId));
    return openEndpoint != nullptr;
}

void USBHIDAPI::closeDevice() {
    openEndpoint.reset();
}

std::shared_ptr<HidEndpoint> USBHIDAPI::device() {
    return openEndpoint;
}
