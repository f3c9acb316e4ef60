#pragma once

#include <memory>

class HidEndpoint;

/// The HID library and the one device that the process has open. For the GUI thread.
class USBHIDAPI {
public:
    /// Both return the library's result, 0 for success. `exit` closes the device first.
    static int init();
    static int exit();

    /// Opens the first device with these ids in place of the previous one, which is closed either way.
    static bool openDevice(unsigned int vendorId, unsigned int productId);
    /// A thread that still uses the endpoint keeps it alive until it has ended.
    static void closeDevice();

    /// The open device, or null. Once a write to it has failed, so does every read.
    static std::shared_ptr<HidEndpoint> device();
};
