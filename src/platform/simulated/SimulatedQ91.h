#pragma once

#include "SimulatedFirmware.h"

/// The firmware of a Q91: five inputs and five playback pairs into five mixes, one effect chain, two outputs, a
/// battery and two presets.
class SimulatedQ91 : public SimulatedFirmware {
public:
    explicit SimulatedQ91(SimulationSetup::Mode mode);

    SimulatedFrames execute(SimulatedFrame command) override;
    SimulatedFrames turnKnob(SimulatedFrame change) override;
    SimulatedFrames meters(double seconds) const override;
    /// Adds the two presets, under "presets".
    QJsonObject saved() const override;
    bool restore(const QJsonObject& saved) override;

private:
    static constexpr Source mixInputs[] = {In12,       Aux,        Bluetooth,  OtgIn,      Fx,
                                           Playback12, Playback34, Playback56, Playback78, Playback910};

    bool isMobile() const { return value(authenticationId) == SimulationSetup::Mobile; }

    // The signal flow, in its order. Each stage fills in its sources and adds its meters.
    void runInputs(double seconds, Sources& sources, SimulatedFrames& frames) const;
    void runPlayback(double seconds, Sources& sources) const;
    void runEffects(Sources& sources, SimulatedFrames& frames) const;
    void runMixes(Sources& sources, SimulatedFrames& frames) const;
    void runOutputs(const Sources& sources, SimulatedFrames& frames) const;

    Values mFactorySound;
    std::array<Values, 2> mPresets;
};
