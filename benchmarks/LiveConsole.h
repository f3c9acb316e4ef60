#pragma once

#include "Launcher.h"
#include "TimedPlatform.h"

class Q91LivePage;

/// The whole program on a simulated Q91 that streams its meters: the Live page, with the settings of a first start.
/// Only the check for updates is off, because the simulation's offer of firmware would stand in front of the console.
class LiveConsole {
public:
    /// Returns when the console is ready for input.
    LiveConsole();
    ~LiveConsole();
    Q_DISABLE_COPY_MOVE(LiveConsole)

    /// Leaves nothing of an earlier start in the settings and the workspaces.
    static void resetUserData();

    TimedPlatform& platform() const { return *mPlatform; }
    SimulatedInterface& device() const { return mPlatform->device(); }
    MainWindow_Base& window() const { return *mLauncher->connector().mainWindow(); }
    Q91LivePage& page() const;

    /// The bars of the meters that can be seen without scrolling.
    int visibleBarCount() const;

    /// Pulls the plug, waits until the window is gone, and returns when the next one is ready for input.
    void reconnect();

private:
    void awaitConsole() const;

    std::shared_ptr<TimedPlatform> mPlatform;
    std::unique_ptr<Launcher> mLauncher;
};
