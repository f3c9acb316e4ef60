#pragma once

#include "SimulatedFirmware.h"

/// The firmware of a J35: two microphones with a chain of processors each, OTG and four playback pairs into three
/// mixes, one effect and two outputs. It starts in mode 2, for which the program shows the Pro page.
class SimulatedJ35 : public SimulatedFirmware {
public:
    SimulatedJ35();

    SimulatedFrames meters(double seconds) const override;

private:
    static constexpr Source mixInputs[] = {In12, OtgIn, Fx, Playback12, Playback34, Playback56, Playback78};

    /// Input 1 or 2 through its preamplifier, equaliser, expander and compressor.
    Level runMicrophone(int input, double seconds, SimulatedFrames& frames) const;
    void runOutputs(const Sources& sources, SimulatedFrames& frames) const;
};
