#pragma once

#include "HostAudioDevices.h"
#include "HostHidBus.h"
#include "Platform.h"
#include "XdgLoginItems.h"

/// The Linux machine that the program runs on.
class HostPlatform : public Platform {
public:
    HidBus& hid() override { return mHid; }
    AudioDevices& audioDevices() override { return mAudioDevices; }
    LoginItems& loginItems() override { return mLoginItems; }

private:
    HostHidBus mHid;
    HostAudioDevices mAudioDevices;
    XdgLoginItems mLoginItems;
};
