/*
 * Turns drags, wheel notches and arrow keys into equal steps along the range, each kind with its
 * own step size. All three clamp the result before they commit it. The text is made from the
 * rounded digits.
 */
#include "LinearDial.h"

LinearDial::LinearDial(DialFace::Look look, QWidget* parent) : Dial(look, parent) {
    storeRange(0, 50);
    storeValue(25);
    Dial::assignDefault(25);
}

QString LinearDial::text() const {
    const QString number = digits(mPrecision);
    // What counts is the rounded text: a value that reads like an end of the range shows that end's sign.
    return orInfinity(mShowsSign && value() > 0 ? '+' + number : number, number.toFloat());
}

LinearDial& LinearDial::setRange(float minimum, float maximum) {
    if (minimum <= maximum)
        adoptRange(minimum, maximum);
    return *this;
}

LinearDial& LinearDial::setPrecision(int decimals) {
    if (decimals >= 0 && decimals <= maximumPrecision())
        restyle(mPrecision, decimals);
    return *this;
}

LinearDial& LinearDial::setDoublePercent(bool on) {
    restyle(face().fromCentre, on);
    return *this;
}

LinearDial& LinearDial::showSign(bool show) {
    restyle(mShowsSign, show);
    return *this;
}

QString LinearDial::digits(int precision) const {
    return QString::number(value(), 'f', precision);
}

// Steps count from the value at the press, not the present one. With step 1 in 0 to 50, a press at
// 25 gives 50 after 30 steps, and 35 once the drag is back at 10.
void LinearDial::dragBy(float pressValue, int steps) {
    commit(clamped(pressValue + steps * mSteps.drag));
}

void LinearDial::turnWheel(int notches) {
    commit(clamped(value() + notches * mSteps.wheel));
}

void LinearDial::pressArrow(int direction) {
    commit(clamped(value() + direction * mSteps.key));
}

// In 0 to 50 a step of 50 is taken, while 0 and 51 leave the old one.
LinearDial& LinearDial::adoptStep(float& property, float step) {
    if (step > 0 && step <= maximum() - minimum())
        property = step;
    return *this;
}
