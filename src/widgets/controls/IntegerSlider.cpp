/*
 * Ties a slider and its editor to one range of whole numbers, and writes each value with its sign.
 */
#include "IntegerSlider.h"

#include "NumberEntry.h"

IntegerSlider::IntegerSlider(Qt::Orientation orientation, const QString& zeroText, QWidget* parent)
    : ChainedSlider(orientation, parent), mZeroText(zeroText) {
    slider().setPageStep(5);
    setRange(-50, 50).setValue(18);
}

IntegerSlider& IntegerSlider::setRange(int minimum, int maximum) {
    editor().setValidator(NumberEntry::shared(minimum, maximum, true));
    setPositions(minimum, maximum);
    return *this;
}

IntegerSlider& IntegerSlider::setStep(int step) {
    slider().setSingleStep(step);
    return *this;
}

// With "-0" as the zero text, 0 reads "-0", 5 reads "+5" and -12 reads "-12".
QString IntegerSlider::digits(float value) const {
    return value == 0 ? mZeroText : QString::asprintf("%+d", qRound(value));
}
