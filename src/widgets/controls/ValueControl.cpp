/*
 * Holds the value, default, range and known state that dials and sliders share. Setters pass a
 * number to the subclass through assignValue(), while user actions go through commit(), which
 * alone emits the signal. Both store by storeValue(), which also makes the value known again.
 */
#include "ValueControl.h"

#include "Repaint.h"
#include "StoredNumber.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

ValueControl& ValueControl::setValue(float value) {
    if (!std::isnan(value))
        assignValue(value);
    return *this;
}

float ValueControl::wholeValueOf(const QVariant& number) const {
    return float(StoredNumber::toWhole(number, mMinimum, mMaximum, mValue));
}

ValueControl& ValueControl::setDefault(float value) {
    if (!std::isnan(value))
        assignDefault(value);
    return *this;
}

ValueControl& ValueControl::setUnknown() {
    // The default goes in first: storing a value marks it as known, which would undo the flag if
    // it were cleared before.
    assignValue(mDefault);
    if (mKnown) {
        mKnown = false;
        knownChanged();
    }
    return *this;
}

ValueControl& ValueControl::setFont(const QFont& font) {
    if (font != mTextFont) {
        mTextFont = font;
        textFontChanged();
    }
    return *this;
}

ValueControl& ValueControl::showInfinity(bool show) {
    mShowsInfinity = show;
    return *this;
}

ValueControl& ValueControl::showInfinitesimal(bool show) {
    mShowsInfinitesimal = show;
    return *this;
}

void ValueControl::storeValue(float value) {
    storeAndRepaint(*this, mValue, value);
    if (!mKnown) {
        mKnown = true;
        knownChanged();
    }
}

// Leaves the value as it is, even outside the new range; bringing it back is up to the caller.
void ValueControl::storeRange(float minimum, float maximum) {
    mMinimum = minimum;
    mMaximum = maximum;
    update();
}

void ValueControl::commit(float value) {
    // While the value is unknown, even an equal one goes on, so a first move that lands on the
    // default is still reported.
    if (value == mValue && mKnown)
        return;
    storeValue(value);
    emit valueChanged(value);
}

float ValueControl::clamped(float value) const {
    // If the minimum lies above the maximum, the minimum wins.
    return std::max(mMinimum, std::min(value, mMaximum));
}

// The unknown state comes before the signs, because the default it parks at may be an end of the
// range. The comparison is exact, so `number` has to equal the end itself: in a range from -30,
// -29.5 keeps its text.
QString ValueControl::orInfinity(const QString& text, float number) const {
    if (!mKnown)
        return unknownText.toString();
    if (mShowsInfinitesimal && number == mMinimum)
        return minusInfinity.toString();
    if (mShowsInfinity && number == mMaximum)
        return plusInfinity.toString();
    return text;
}

void ValueControl::whenEditEnds(QLineEdit* editor, const std::function<void()>& finish) {
    connect(editor, &QLineEdit::editingFinished, this, [editor, finish] {
        // A window takes the focus away as it hides, also from within its destructor, when the receivers of our
        // signal are half gone. So the edit waits for the event loop, and vanishes with the editor if that goes first.
        const QWidget* window = editor->window();
        // Normally one is the opposite of the other. Both hold only midway through hiding, when Qt
        // has marked the window hidden but not yet cleared its visible state.
        const bool isHiding = window->isHidden() && window->isVisible();
        if (isHiding)
            QMetaObject::invokeMethod(editor, finish, Qt::QueuedConnection);
        else
            finish();
    });
}

int ValueControl::arrowDirection(int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Right)
        return 1;
    return key == Qt::Key_Down || key == Qt::Key_Left ? -1 : 0;
}
