#include "IntegerSlider.h"

#include "SharedValidator.h"

#include <QStringList>

namespace {

/// Naming every number lets the validator refuse the very key that would leave the range.
QString entryPattern(int minimum, int maximum) {
    QStringList numbers;
    for (int number = minimum; number <= maximum; ++number)
        numbers.append((number == 0 ? "[-+]?" : number > 0 ? "\\+?" : "") + QString::number(number));
    return "|[-+]∞?|" + numbers.join('|');
}

} // namespace

IntegerSlider::IntegerSlider(Qt::Orientation orientation, const QString& zeroText, QWidget* parent)
    : ChainedSlider(orientation, parent), mZeroText(zeroText) {
    slider().setPageStep(5);
    setRange(-50, 50).setValue(18);
}

IntegerSlider& IntegerSlider::setRange(int minimum, int maximum) {
    editor().setValidator(sharedValidator(entryPattern(minimum, maximum)));
    setPositions(minimum, maximum);
    return *this;
}

IntegerSlider& IntegerSlider::setStep(int step) {
    slider().setSingleStep(step);
    return *this;
}

QString IntegerSlider::digits(float value) const {
    return value == 0 ? mZeroText : QString::asprintf("%+d", qRound(value));
}
