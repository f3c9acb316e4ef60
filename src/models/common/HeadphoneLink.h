#pragma once

#include "EqualizerS1M1.h"
#include "Page.h"
#include "Wiring.h"

/// Keeps a page's headphone strip in step with the headphone equaliser: its EQ button, and its fader, which is one
/// and the same gain as the equaliser's output slider.
template <typename Strip>
void linkHeadphones(const Page& page, Strip& strip, EqualizerS1M1& equalizer) {
    linkSwitch(strip, "EQ", &Strip::setValueEQ, equalizer);
    onAttribute(strip, "GAINLeft", equalizer,
                [&equalizer](const QString& gain) { equalizer.setGainOutputLeft(gain.toFloat()); });
    onAttribute(equalizer, "GainOutputLeft", strip, [&page, &strip](const QString& gain) {
        // The strip stores it in the open workspace, which on another page holds that page's headphone gain.
        if (page.isActive())
            strip.setValueGAIN(gain.toFloat());
    });
}
