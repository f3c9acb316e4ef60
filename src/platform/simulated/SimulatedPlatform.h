#pragma once

#include "Platform.h"
#include "SimulatedAudioDevices.h"
#include "SimulatedHidBus.h"
#include "SimulatedInterface.h"
#include "host/XdgLoginItems.h"

/// A computer with one simulated interface.
class SimulatedPlatform : public Platform {
public:
    explicit SimulatedPlatform(const SimulationSetup& setup = {});

    SimulatedInterface& device() { return *mDevice; }

    HidBus& hid() override { return mHid; }
    SimulatedAudioDevices& audioDevices() override { return mAudioDevices; }
    LoginItems& loginItems() override { return mLoginItems; }

private:
    /// Shared with its open endpoints, which may outlive the platform.
    std::shared_ptr<SimulatedInterface> mDevice;
    SimulatedHidBus mHid;
    SimulatedAudioDevices mAudioDevices;
    XdgLoginItems mLoginItems;
};
