/*
 * Turns user input into a value and, when a list is set, into an index into that list, which is
 * what the arc then shows. Wheel and keys meet in stepBy(), while drags count from the index saved
 * at the press. These paths end in commit(), whereas typed numbers and the default go through
 * confirm(). aimAt() and commitEntry() keep value and index together, so a new way of changing the
 * value should pass through one of them. The editor is made at the first right click and hidden
 * again afterwards, and while it is open the dial ignores wheel and keys.
 */
#include "DialS1M5.h"

#include "GlobalFont.h"
#include "NumberEntry.h"
#include "Styling.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

DialS1M5::DialS1M5(QWidget* parent) : ChainedLinearDial(DialFace::Look::Image, parent) {}

QString DialS1M5::text() const {
    return LinearDial::text() + mUnit;
}

// Spreads the entries evenly over the sweep, whatever their values: with five entries, index 1
// stands at 1 * 270 / 4 = 67.5 degrees. followsList() guarantees two entries, so the divisor is
// never zero.
double DialS1M5::angle() const {
    return followsList() ? static_cast<double>(mIndex) * DialFace::sweep / (mList.size() - 1) : Dial::angle();
}

// Does not aim the index itself. The arc finds its entry when the next value is assigned, so set
// mode and list before the value.
DialS1M5& DialS1M5::setMode(Mode mode) {
    return self(restyle(mMode, mode));
}

DialS1M5& DialS1M5::setRangeFixed(const QList<float>& values) {
    mList = values;
    if (mList.size() >= 2) {
        // Keeps the index valid for angle() and commitEntry() when the list gets shorter: index 8
        // becomes 3 in a list of four.
        mIndex = std::min<int>(mIndex, mList.size() - 1);
        storeRange(mList.first(), mList.last());
    }
    return *this;
}

DialS1M5& DialS1M5::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    return *this;
}

// Writes the whole editor style, with the text colour of this moment. setEditBackground() replaces
// the same string, so it has to come after this call to have an effect.
DialS1M5& DialS1M5::setEditable(bool editable) {
    mEditable = editable;
    mEditStyle =
        QString("QLineEdit { background-color: transparent; border: none; color: %1; }").arg(face().text.name());
    setEditValidator(NumberEntry::shared(minimum(), maximum(), false));
    return *this;
}

DialS1M5& DialS1M5::setEditPrecision(int decimals) {
    mEditPrecision = std::max(decimals, 0);
    setEditValidator(NumberEntry::shared(minimum(), maximum(), false));
    return *this;
}

DialS1M5& DialS1M5::setEditBackground(const QColor& colour) {
    mEditStyle = QString("QLineEdit { color: %1; background-color: %2; }").arg(face().text.name(), colour.name());
    return *this;
}

DialS1M5& DialS1M5::setLineEditFontRatio(double ratio) {
    mEditFontRatio = static_cast<float>(ratio);
    return *this;
}

QString DialS1M5::digits(int precision) const {
    // Six more decimals absorb the noise of float steps. A whole number is then cut, not rounded.
    const QString exact = QString::number(value(), 'f', precision + 6);
    // At precision 0 a stored 2.9999998 is first written as 3.000000 and gives 3, while 2.7 gives
    // 2.
    return precision > 0 ? QString::number(exact.toFloat(), 'f', precision) : exact.section('.', 0, 0);
}

DialFace::Reading DialS1M5::reading() const {
    DialFace::Reading reading = Dial::reading();
    reading.enabled = isEnabled();
    // The editor lies over the band of the text, and the painted number would show through its
    // transparent background.
    if (isEditing())
        reading.text.clear();
    return reading;
}

void DialS1M5::assignValue(float value) {
    storeValue(aimAt(value));
}

// In FixedList mode a default is dropped while the list is empty, so the list has to be set first.
void DialS1M5::assignDefault(float value) {
    if (mMode != FixedList || !mList.isEmpty())
        Dial::assignDefault(value);
}

// Entries are counted from the index at the press, not from the present one, so drag steps below
// one still add up: from entry 3 with a step of 0.5, one step stays at 3 and two reach 4.
void DialS1M5::dragBy(float pressValue, int steps) {
    setDisabledBackground(false);
    if (followsList())
        commitEntry(mPressIndex + steps * this->steps().drag);
    else
        LinearDial::dragBy(pressValue, steps);
}

void DialS1M5::turnWheel(int notches) {
    stepBy(notches * steps().wheel);
}

void DialS1M5::pressArrow(int direction) {
    stepBy(direction * steps().key);
}

void DialS1M5::restoreDefault() {
    if (!face().dimmed)
        confirm(defaultValue());
}

void DialS1M5::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        mPressIndex = mIndex;
        Dial::mousePressEvent(event);
    } else if (event->button() == Qt::RightButton && mEditable && !face().dimmed && hits(event)) {
        openEditor();
    }
}

void DialS1M5::wheelEvent(QWheelEvent* event) {
    if (isEditing()) {
        // An ignored wheel event would go on to the parent and could scroll it under the open
        // editor.
        event->accept();
        return;
    }
    setDisabledBackground(false);
    Dial::wheelEvent(event);
}

// Keys that the line edit does not use reach its parent, this dial, and must not turn it during an
// edit.
void DialS1M5::keyPressEvent(QKeyEvent* event) {
    if (isEditing())
        return;
    setDisabledBackground(false);
    Dial::keyPressEvent(event);
}

// Hides the editor when it loses the focus, whatever text it holds, and repaints the dial's own
// text. Returning false lets the line edit handle the event as well.
bool DialS1M5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mEditor && event->type() == QEvent::FocusOut) {
        mEditor->hide();
        update();
    }
    return false;
}

// Needs an ascending list of at least two entries. Searching without the two ends keeps both
// neighbours inside the list, and a tie goes to the lower one. In 0, 10, 20, 50 the value 15 lies
// between 10 and 20 and gives index 1; 40 finds nothing in the searched part, is compared with 20
// and 50, and gives index 3.
int DialS1M5::nearestIndex(float value) const {
    const auto above = std::lower_bound(mList.begin() + 1, mList.end() - 1, value);
    const auto below = above - 1;
    return (value - *below <= *above - value ? below : above) - mList.begin();
}

float DialS1M5::aimAt(float value) {
    value = clamped(value);
    if (followsList())
        restyle(mIndex, nearestIndex(value));
    return value;
}

void DialS1M5::confirm(float value) {
    assignValue(value);
    // Reports the stored value, which clamping may have made different from the argument.
    emit valueChanged(this->value());
}

// Call only while followsList() holds. The index is clamped before the cast cuts its fraction, so
// going past either end stops at the first or last entry.
void DialS1M5::commitEntry(float index) {
    restyle(mIndex, static_cast<int>(std::clamp<float>(index, 0, mList.size() - 1)));
    commit(mList.at(mIndex));
}

// The distance counts entries in FixedList mode and units of the value otherwise. In
// ContinuousWithList the value moves freely and only the arc jumps to the nearest entry.
void DialS1M5::stepBy(float distance) {
    if (mMode == FixedList && followsList())
        commitEntry(mIndex + distance);
    else
        commit(aimAt(value() + distance));
}

// isHidden() tells only whether the editor itself was hidden, so an open editor still counts while
// its window is not visible.
bool DialS1M5::isEditing() const {
    return mEditor && !mEditor->isHidden();
}

// Keeps the validator for an editor that is made later. QLineEdit does not take ownership of it,
// so it has to outlive the dial's use of it.
void DialS1M5::setEditValidator(const QValidator* validator) {
    if (mEditor)
        mEditor->setValidator(validator);
    mEditValidator = validator;
}

void DialS1M5::createEditor() {
    mEditor = new QLineEdit(this);
    mEditor->setAlignment(Qt::AlignCenter);
    mEditor->setContextMenuPolicy(Qt::NoContextMenu);
    mEditor->setValidator(mEditValidator);
    mEditor->installEventFilter(this);
    whenEditEnds(mEditor, [this] { finishEdit(); });
}

void DialS1M5::openEditor() {
    if (!mEditor)
        createEditor();
    const QString number = QString::number(value(), 'f', mEditPrecision);
    // The geometry comes first because the font is fitted to the editor's rectangle.
    mEditor->setGeometry(DialFace::textBand(circle(), 0.9));

    const int fitted = GlobalFont::getSuitablePointSize(textFont(), number, mEditor->rect());
    // A point size must be above zero, so a small ratio ends at 1. A fitted size of 9 with a ratio
    // of 0.8 gives 7.
    const int points = std::max(1, static_cast<int>(fitted * mEditFontRatio));
    Styling::setStyleSheet(mEditor, mEditStyle);
    Styling::setFont(mEditor, Styling::withPointSize(textFont(), points));

    mEditor->setText(number);
    mEditor->show();
    mEditor->setFocus(Qt::OtherFocusReason);
    update();
}

// A text that cannot be read leaves the value alone, but the editor closes and the dimming ends
// all the same.
void DialS1M5::finishEdit() {
    setDisabledBackground(false);
    // A fraction finer than the editor shows goes to the step below, as a whole unit's does to the whole number below.
    if (const std::optional<double> typed = NumberEntry::read(mEditor->text(), mEditPrecision))
        confirm(float(*typed));

    // Hiding the editor with the focus in it would pass the keys on to some other control.
    if (mEditor->hasFocus())
        setFocus();
    mEditor->hide();
    update();
}
