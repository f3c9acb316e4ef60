#pragma once

/// Starts the program when the user logs in.
class AutoStartManager {
public:
    static AutoStartManager& instance();

    /// Returns whether the system now does as asked.
    bool setAutoStart(bool enabled);

private:
    AutoStartManager() = default;
};
