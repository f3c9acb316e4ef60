/*
 * Connects the HID interface of the program to the simulated device. Opening the bus yields an
 * endpoint that holds one connection, passes reads and writes on to the device and closes the
 * connection when it is destroyed.
 */
#include "SimulatedHidBus.h"

#include "SimulatedInterface.h"

namespace {

/// One connection to the simulated interface.
class SimulatedEndpoint : public HidEndpoint {
public:
    SimulatedEndpoint(std::shared_ptr<SimulatedInterface> device, SimulatedInterface::Connection connection)
        : mDevice(std::move(device)), mConnection(connection) {}
    ~SimulatedEndpoint() override { mDevice->close(mConnection); }

    int read(std::span<quint8> report, std::chrono::milliseconds timeout) override {
        return mDevice->read(mConnection, report, timeout);
    }

    int write(std::span<const quint8> report) override { return mDevice->write(mConnection, report); }

private:
    // Shared ownership keeps the device alive until the last endpoint has closed its connection,
    // even if the bus goes first.
    std::shared_ptr<SimulatedInterface> mDevice;
    SimulatedInterface::Connection mConnection;
};

} // namespace

SimulatedHidBus::SimulatedHidBus(std::shared_ptr<SimulatedInterface> device) : mDevice(std::move(device)) {}

int SimulatedHidBus::init() {
    return 0;
}

int SimulatedHidBus::exit() {
    mDevice->saveState();
    return 0;
}

std::unique_ptr<HidEndpoint> SimulatedHidBus::open(quint16 vendorId, quint16 productId) {
    if (vendorId != SimulatedInterface::vendorId || productId != SimulatedInterface::productId)
        return nullptr;
    const auto connection = mDevice->open();
    // The device may give no connection, and the caller then gets null just as for foreign ids.
    return connection ? std::make_unique<SimulatedEndpoint>(mDevice, *connection) : nullptr;
}
