#pragma once

/// Starts the program when the user logs in.
class AutoStartManager {
public:
    static AutoStartManager& instance();

    /// Returns whether the system now does as asked. What it refused is asked again each time the settings store takes
    /// a change, since what kept the entry from being made, such as a full disk, keeps the store from being written
    /// too, and has passed once the store is written again.
    bool setAutoStart(bool enabled);

private:
    AutoStartManager();

    bool apply();

    bool mEnabled = false;
    bool mDone = true;
};
