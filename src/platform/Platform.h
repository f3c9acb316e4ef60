#pragma once

#include <QUrl>
#include <QVariantMap>

#include <memory>

class AudioDevices;
class HidBus;
class Installer;
struct QccDfuBus;
class LoginItems;

/// Everything that the program takes from the operating system and the hardware. There are two: the host, and a
/// simulation with an interface plugged in. Nothing outside this folder knows which one it is talking to.
class Platform {
public:
    virtual ~Platform() = default;

    /// The installed platform. Without one, the first call picks the simulation when QCC_SIMULATE names one of its
    /// modes, and otherwise the host. A simulated interface keeps its state in the file that QCC_SIMULATION_STATE
    /// names, if any.
    static Platform& current();

    /// Replaces the current platform, in the GUI thread. Callers ask current() each time and keep no reference.
    static void install(std::shared_ptr<Platform> platform);

    virtual HidBus& hid() = 0;
    virtual AudioDevices& audioDevices() = 0;

    /// The DFU library's way to the devices, or null where there is none. It may outlive the platform.
    virtual std::shared_ptr<const QccDfuBus> dfuBus() = 0;
    virtual QUrl updateServerUrl() = 0;
    virtual Installer& installer() = 0;
    virtual LoginItems& loginItems() = 0;

    /// Whether the desktop shows tray icons, through which a hidden window comes back. GUI thread only.
    virtual bool hasTray() = 0;

    /// Whether a window's transparent pixels show what lies behind it (see desktopBlendsWindows()). GUI thread only.
    virtual bool blendsWindows() = 0;

    /// Settings that a start takes from the platform once the store has been through its first-start reset, before
    /// any window has read it.
    virtual QVariantMap settingsAtStart() { return {}; }
};
