#pragma once

#include <memory>

class AudioDevices;
class HidBus;
class LoginItems;

/// Everything that the program takes from the operating system and the hardware. There are two: the host, and a
/// simulation with an interface plugged in. Nothing outside this folder knows which one it is talking to.
class Platform {
public:
    virtual ~Platform() = default;

    /// The installed platform. Without one, the first call picks the simulation when QCC_SIMULATE names one of its
    /// modes, and otherwise the host.
    static Platform& current();

    /// Replaces the current platform, in the GUI thread. Callers ask current() each time and keep no reference.
    static void install(std::shared_ptr<Platform> platform);

    virtual HidBus& hid() = 0;
    virtual AudioDevices& audioDevices() = 0;
    virtual LoginItems& loginItems() = 0;
};
