#pragma once

#include <QString>

#include <optional>

/// Which interface is simulated, and how it is found.
struct SimulationSetup {
    enum Model { Q91, J35 };

    /// The numbers with which the interface answers authentication.
    enum Mode { Mobile = 1, Live = 2, Pro = 3 };

    /// The live-streaming mode has two pages. The program remembers the choice, not the interface.
    enum LivePage { RememberedPage = 0, FullPage = 3, EasyPage = 4 };

    Model model = Q91;
    Mode mode = Pro; ///< Of a Q91.
    LivePage livePage = RememberedPage;
    /// Fresh from the factory it is an audio device without a control endpoint, until firmware is installed.
    bool factoryFresh = false;
    bool streamsMeters = true;
    bool pluggedIn = true;
    /// Where the interface keeps what it would keep without power: the values and presets that it was sent, its
    /// firmware and whether it sits in its bootloader. It starts from there, and without a file it starts fresh.
    QString stateFile;

    /// The setup for "pro", "live", "easy", "mobile" or "factory".
    static std::optional<SimulationSetup> named(const QString& name);
};
