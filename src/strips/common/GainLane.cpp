/*
 * Gives a strip one way to read and set a gain and its mute, whichever control class holds the
 * gain. The control's class is looked up on each call, and the state stays in the widgets, so the
 * const methods can change what is shown.
 */
#include "GainLane.h"

#include "ButtonBlock.h"
#include "IntegerSlider.h"
#include "SteppedDial.h"
#include "VSliderS1M2.h"

#include <cmath>

float GainLane::gain() const {
    return control->value();
}

bool GainLane::isMuted() const {
    return buttons->isOn(muteButton);
}

int GainLane::meterGain() const {
    // The cast drops the fraction towards zero, so -3.7 dB counts as -3.
    return isMuted() ? silence : int(gain());
}

bool GainLane::isWhole() const {
    return qobject_cast<IntegerSlider*>(control) != nullptr;
}

QVariant GainLane::stored(float gain) const {
    return isWhole() ? QVariant(int(gain)) : QVariant(gain);
}

void GainLane::showGain(float gain) const {
    // Truncates as stored() does, so -2.5 is both shown and kept as -2 on a whole-decibel control.
    control->setValue(isWhole() ? std::trunc(gain) : gain);
}

void GainLane::showMute(bool on) const {
    buttons->setOn(muteButton, on);
}

void GainLane::setDefault(float gain) const {
    control->setDefault(isWhole() ? std::trunc(gain) : gain);
}

void GainLane::setSteps(int top, int upper, int lower, int bottom) const {
    if (auto* fader = qobject_cast<VSliderS1M2*>(control))
        fader->setRange(top, upper, lower, bottom);
    else if (auto* dial = qobject_cast<SteppedDial*>(control))
        dial->setRange(top, upper, lower, bottom);
}

void GainLane::setVisible(bool visible) const {
    control->setVisible(visible);
    buttons->setVisible(visible);
}
