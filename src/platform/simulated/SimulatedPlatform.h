#pragma once

#include "Platform.h"
#include "SimulatedAudioDevices.h"
#include "SimulatedBootloader.h"
#include "SimulatedHidBus.h"
#include "SimulatedInstaller.h"
#include "SimulatedInterface.h"
#include "SimulatedUpdateServer.h"
#include "SimulationSetup.h"
#include "host/XdgLoginItems.h"

#include <optional>

/// A computer with one simulated interface.
class SimulatedPlatform : public Platform {
public:
    explicit SimulatedPlatform(const SimulationSetup& setup = {});

    SimulatedInterface& device() { return *mDevice; }
    SimulatedBootloader& bootloader() { return *mBootloader; }
    SimulatedUpdateServer& updateServer() { return mUpdateServer; }

    /// Gives a person something to install: newer firmware on the server, flashed slowly enough to watch, and for an
    /// interface fresh from the factory the same firmware as a file in the program's data folder.
    void offerNewerFirmware(bool alsoAsFile);

    HidBus& hid() override { return mHid; }
    SimulatedAudioDevices& audioDevices() override { return mAudioDevices; }
    std::shared_ptr<const QccDfuBus> dfuBus() override { return {mBootloader, &mBootloader->bus()}; }
    QUrl updateServerUrl() override { return mUpdateServer.url(); }
    SimulatedInstaller& installer() override { return mInstaller; }
    LoginItems& loginItems() override { return mLoginItems; }

    /// A test's desktop has a tray unless the test takes it away. Without a word, the real desktop's answer.
    void setTray(std::optional<bool> tray) { mTray = tray; }
    bool hasTray() override;

    /// Without a word, the real desktop's answer.
    void setBlending(std::optional<bool> blending) { mBlending = blending; }
    bool blendsWindows() override;
    /// The Q91 opens on the page that the setup names, if any.
    QVariantMap settingsAtStart() override;

private:
    /// Shared with its open endpoints, which may outlive the platform.
    std::shared_ptr<SimulatedInterface> mDevice;
    SimulatedHidBus mHid;
    SimulatedAudioDevices mAudioDevices;
    std::shared_ptr<SimulatedBootloader> mBootloader;
    SimulatedUpdateServer mUpdateServer;
    SimulationSetup::LivePage mLivePage;
    SimulatedInstaller mInstaller;
    XdgLoginItems mLoginItems;
    std::optional<bool> mTray = true;
    std::optional<bool> mBlending;
};
