/*
 * Bundles the host's services into one object. They are members handed out by reference, so none
 * may be used after the platform has gone.
 */
#pragma once

#include "BuildSettings.h"
#include "HostAudioDevices.h"
#include "HostHidBus.h"
#include "HostInstaller.h"
#include "Platform.h"
#include "WindowBlending.h"
#include "XdgLoginItems.h"

#include <QSystemTrayIcon>

/// The Linux machine that the program runs on.
class HostPlatform : public Platform {
public:
    HidBus& hid() override { return mHid; }
    AudioDevices& audioDevices() override { return mAudioDevices; }
    // Without a bus, a start of an upgrade ends with QccDfuNoBus once the file has passed its
    // check.
    std::shared_ptr<const QccDfuBus> dfuBus() override { return nullptr; }
    QUrl updateServerUrl() override { return QUrl(BuildSettings::updateServer); }
    Installer& installer() override { return mInstaller; }
    LoginItems& loginItems() override { return mLoginItems; }
    bool hasTray() override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    bool blendsWindows() override { return desktopBlendsWindows(); }

private:
    HostHidBus mHid;
    HostAudioDevices mAudioDevices;
    HostInstaller mInstaller;
    XdgLoginItems mLoginItems;
};
