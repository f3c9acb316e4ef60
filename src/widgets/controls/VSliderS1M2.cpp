#include "VSliderS1M2.h"

#include "SharedValidator.h"

#include <QKeyEvent>

#include <cmath>

namespace {

bool endsEdit(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return event->type() == QEvent::FocusOut;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

VSliderS1M2::VSliderS1M2(QWidget* parent) : ChainedSlider(Qt::Vertical, parent) {
    editor().setValidator(sharedValidator(R"([-+]?[0-9]+(\.[0-9])?|[-+]∞?)"));
    editor().installEventFilter(this);
    connect(&editor(), &QLineEdit::textChanged, this, &VSliderS1M2::in_mLineEdit_textChanged);
    setPositions(positionOf(mScale.bottom), 0);
    setValue(0);
}

VSliderS1M2& VSliderS1M2::setRange(int top, int upper, int lower, int bottom) {
    mScale = {top, upper, lower, bottom};
    setPositions(positionOf(bottom), 0);
    return *this;
}

bool VSliderS1M2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &editor() && endsEdit(event))
        completeEntry();
    return EditableSlider::eventFilter(watched, event);
}

QString VSliderS1M2::digits(float value) const {
    if (value == 0)
        return "0";
    return QString::asprintf("%+.*f", value > mScale.upper ? 1 : 0, value);
}

void VSliderS1M2::enter(float value) {
    // Fixed notation, because the guard would shorten a tiny "1e-07" to a loud "1".
    float gain = guarded(QString::number(mScale.clamped(value), 'f', 4)).toFloat();
    if (gain < mScale.lower && !mScale.isOnGrid(gain))
        gain -= 1;
    moveTo(positionOf(gain));
    editor().clearFocus();
}

void VSliderS1M2::turnWheel(int notches) {
    enter(mScale.leap(valueAt(slider().value()), notches));
}

bool VSliderS1M2::pressArrow(int direction) {
    turnWheel(direction);
    return true;
}

int VSliderS1M2::positionOf(float value) const {
    return static_cast<int>((value - mScale.top) / SteppedGainScale::finestStep);
}

QString VSliderS1M2::guarded(QString text) const {
    for (;; text.chop(1)) {
        bool isNumber = false;
        const float number = text.toFloat(&isNumber);
        if (!isNumber)
            return text;
        const bool fitsZone =
            number > mScale.upper ? std::fmod(number, SteppedGainScale::finestStep) == 0 : !text.contains('.');
        if (fitsZone && inRange(number))
            return text;
    }
}

void VSliderS1M2::in_mLineEdit_textChanged(const QString& text) {
    if (const QString kept = guarded(text); kept != text)
        editor().setText(kept);
}

/// The editor finishes only a text that its validator accepts, which neither an empty one nor "-3." is.
void VSliderS1M2::completeEntry() {
    if (text().isEmpty())
        in_mLineEdit_editingFinished();
    if (text().endsWith('.'))
        editor().setText(text().chopped(1));
}
