#pragma once

#include "CompressorS1M1.h"
#include "DenoiseS1M1.h"
#include "EqualizerS1M1.h"
#include "EqualizerS1M2.h"
#include "ExpanderS1M1.h"
#include "J35_PrivateWidget2.h"

#include <array>

/// The J35's ten pop-ups. An array holds those of input 1 and input 2.
struct J35Popups {
    J35_PrivateWidget2 ducking;
    std::array<EqualizerS1M2, 2> equalizers;
    EqualizerS1M1 equalizerHeadphones;
    std::array<CompressorS1M1, 2> compressors;
    std::array<ExpanderS1M1, 2> expanders;
    std::array<DenoiseS1M1, 2> noiseReductions;

    /// Sets the ducking switch of an input, counted from 0: as the user's change, or as the device's.
    void switchDucking(size_t input, bool on, bool byUser) {
        if (input == 0)
            ducking.setButtonOFFIN1Checked(on, byUser, true);
        else
            ducking.setButtonOFFIN2Checked(on, byUser, true);
    }
};
