#include "SteppedDial.h"

SteppedDial::SteppedDial(DialFace::Look look, QWidget* parent) : Dial(look, parent) {
    storeRange(mScale.bottom, mScale.top);
}

QString SteppedDial::text() const {
    const QString number = mScale.text(value());
    return orInfinity(number, number.toFloat());
}

SteppedDial& SteppedDial::setRange(int top, int upper, int lower, int bottom) {
    mScale = {top, upper, lower, bottom};
    adoptRange(bottom, top);
    return *this;
}

void SteppedDial::dragBy(float pressValue, int steps) {
    // The mouse travels evenly, so in the coarse zones the pointer waits for it to reach the next grid value.
    const float candidate = clamped(pressValue + steps * SteppedGainScale::finestStep);
    if (mScale.isOnGrid(candidate))
        commit(candidate);
}

void SteppedDial::turnWheel(int notches) {
    if (notches != 0)
        commit(mScale.walk(value(), notches));
}

void SteppedDial::pressArrow(int direction) {
    commit(mScale.walk(value(), direction));
}
