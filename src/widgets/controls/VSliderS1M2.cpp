/*
 * Maps a stepped decibel scale to slider positions of half a decibel, with 0 at the top and
 * negative numbers below. Typed values, wheel and arrow keys all go through enter(), which puts
 * them on the grid before the handle moves.
 */
#include "VSliderS1M2.h"

#include "NumberEntry.h"

VSliderS1M2::VSliderS1M2(QWidget* parent) : ChainedSlider(Qt::Vertical, parent) {
    setRange(mScale.top, mScale.upper, mScale.lower, mScale.bottom);
    setValue(0);
}

VSliderS1M2& VSliderS1M2::setRange(int top, int upper, int lower, int bottom) {
    mScale = {top, upper, lower, bottom};
    editor().setValidator(NumberEntry::shared(bottom, top, true));
    setPositions(positionOf(bottom), 0);
    return *this;
}

// Zero is singled out because the forced sign would make it "+0".
QString VSliderS1M2::digits(float value) const {
    if (value == 0)
        return "0";
    return QString::asprintf("%+.*f", value > mScale.upper ? 1 : 0, value);
}

void VSliderS1M2::enter(float value) {
    moveTo(positionOf(mScale.below(value)));
    editor().clearFocus();
}

// All notches are as long as the first: four down from -19 lead to -23, which enter() lowers to
// -24.
void VSliderS1M2::turnWheel(int notches) {
    // From the grid value last reached, where a drag may have left the handle between two.
    enter(mScale.leap(value(), notches));
}

bool VSliderS1M2::pressArrow(int direction) {
    turnWheel(direction);
    return true;
}

// With the top at 0, -12 dB is position -24 and a bottom of -30 is position -60.
int VSliderS1M2::positionOf(float value) const {
    return static_cast<int>((value - mScale.top) / SteppedGainScale::finestStep);
}
