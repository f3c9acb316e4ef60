/*
 * Stands between the program and the simulated HID library: hid() returns this object, which notes
 * each use and forwards it to the bus of SimulatedPlatform.
 */
#pragma once

#include "simulated/SimulatedPlatform.h"

#include <optional>

/// A simulated platform that also tells how its HID library was used. It is installed while the pointer is held.
class WatchedHid : public SimulatedPlatform, private HidBus {
public:
    static auto install(const SimulationSetup& setup = {}) {
        const auto platform = std::make_shared<WatchedHid>(setup);
        Platform::install(platform);
        const auto uninstall = [](WatchedHid*) {
            Platform::install(std::make_shared<SimulatedPlatform>(SimulationSetup{.pluggedIn = false}));
        };
        // The deleter frees no memory; it only installs an unplugged platform in this one's place.
        return std::unique_ptr<WatchedHid, decltype(uninstall)>(platform.get(), uninstall);
    }

    using SimulatedPlatform::SimulatedPlatform;

    HidBus& hid() override { return *this; }

    int openAttempts = 0;
    // Stays empty until exit() is called, which a test can tell from false.
    std::optional<bool> deviceWasOpenAtExit;

private:
    // The qualified call passes by the override of hid(), which would lead back here without end.
    int init() override { return SimulatedPlatform::hid().init(); }

    int exit() override {
        // Read before the library exits, to show what the caller had left open.
        deviceWasOpenAtExit = device().isOpen();
        return SimulatedPlatform::hid().exit();
    }

    std::unique_ptr<HidEndpoint> open(quint16 vendorId, quint16 productId) override {
        ++openAttempts;
        return SimulatedPlatform::hid().open(vendorId, productId);
    }
};
