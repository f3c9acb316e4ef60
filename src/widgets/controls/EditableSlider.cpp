/*
 * Couples a line edit and a slider so that both show one value, with the handle's position as the
 * link between them. Typed numbers and double clicks go to the subclass through enter(), and
 * infinity signs go straight to an end of the slider. Whenever the handle moves,
 * in_mSlider_valueChanged() turns the position into a value, writes the text and then stores or
 * commits it. mSilent decides which: it is set while the program assigns a value or a range.
 * Layout and styling run on a resize, and the styling also when the value becomes known or
 * unknown.
 */
#include "EditableSlider.h"

#include "FontFitting.h"
#include "GlobalFont.h"
#include "LayoutPass.h"
#include "NoValueMark.h"
#include "NumberEntry.h"
#include "SliderStyle.h"
#include "Styling.h"
#include "Theme.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <algorithm>

namespace {

/// What a QLineEdit keeps free on either side of its text.
constexpr int editorPadding = 2;

} // namespace

// Both children are members, so they are destroyed before the QWidget base could delete them as
// its children. No position or text is set here, because valueAt() and digits() belong to the
// subclass, which does not exist yet.
EditableSlider::EditableSlider(Qt::Orientation orientation, QWidget* parent)
    : ValueControl(parent), mLineEdit(this), mSlider(orientation, this) {
    mLineEdit.setAlignment(Qt::AlignCenter);
    mSlider.installEventFilter(this);
    whenEditEnds(&mLineEdit, [this] { in_mLineEdit_editingFinished(); });
    connect(&mSlider, &QSlider::valueChanged, this, &EditableSlider::in_mSlider_valueChanged);
    connect(&mSlider, &PagingSlider::doubleClicked, this, [this] { enter(defaultValue()); });
}

EditableSlider::~EditableSlider() {
    // The slider still gets events when only its QWidget part is left.
    mSlider.removeEventFilter(this);
}

// The shares are taken as given and not scaled to a sum of 100.
EditableSlider& EditableSlider::setHeightRatio(int editor, int gap, int slider) {
    mHeightRatio = {editor, gap, slider};
    requestLayoutPass(this);
    return *this;
}

// The rollback puts back the former state rather than false, so a silent call inside another one
// does not end the silence early.
void EditableSlider::assignValue(float value) {
    const QScopedValueRollback silence(mSilent, true);
    enter(value);
}

void EditableSlider::textFontChanged() {
    requestLayoutPass(this);
}

void EditableSlider::knownChanged() {
    showValue(value());
    restyleEditor();
    restyleSlider();
}

// The value range is stored before the slider gets its own, because setRange() may move the handle
// and report the new position at once. With highest below lowest both ranges shrink to the lowest
// position, as QSlider does it: 5 and 2 give 5 to 5.
void EditableSlider::setPositions(int lowest, int highest) {
    const QScopedValueRollback silence(mSilent, true);
    const bool known = isKnown();
    storeRange(valueAt(lowest), valueAt(std::max(lowest, highest)));
    mSlider.setRange(lowest, highest);
    // A handle that a new range moves still stands for no value.
    if (!known)
        setUnknown();
}

// QSlider reports only a change of position, so for an unchanged one the handler is called
// directly. Otherwise a typed number that lands on the present position would stay in the editor
// as typed. The clamp makes 120 count as unchanged when the handle stands at a maximum of 100.
void EditableSlider::moveTo(int position) {
    if (std::clamp(position, mSlider.minimum(), mSlider.maximum()) == mSlider.value())
        in_mSlider_valueChanged(mSlider.value());
    else
        mSlider.setValue(position);
}

// The infinity signs are compared as text before a number is looked for. A text that is neither
// gives way to that of the present value.
void EditableSlider::in_mLineEdit_editingFinished() {
    const QString typed = mLineEdit.text();
    if (typed == minusInfinity)
        moveTo(mSlider.minimum());
    else if (typed == plusInfinity)
        moveTo(mSlider.maximum());
    else if (const std::optional<double> number = readTyped(typed))
        enter(float(*number));
    else
        showValue(value());
    mLineEdit.clearFocus();
}

std::optional<double> EditableSlider::readTyped(QStringView text) const {
    return NumberEntry::read(text);
}

void EditableSlider::in_mSlider_valueChanged(int position) {
    const float reached = valueAt(position);
    // The handle may stand at such a position, but text and value keep their former state.
    if (!isSelectable(reached))
        return;
    // The text is written before the commit, so whoever reacts to the new value already reads the
    // matching text().
    showValue(reached);
    if (mSilent)
        storeValue(reached);
    else
        commit(reached);
}

void EditableSlider::showValue(float value) {
    const QString shown = orInfinity(digits(value), value);
    // setText() moves the cursor and clears the undo history even when the text is the same.
    if (shown != mLineEdit.text())
        mLineEdit.setText(shown);
}

bool EditableSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &mSlider || !mSlider.isEnabled())
        return false;

    switch (event->type()) {
    case QEvent::Wheel:
        // A turn of less than one notch arrives as 0 notches, and the event is still used up.
        turnWheel(static_cast<QWheelEvent*>(event)->angleDelta().y() / wheelNotch);
        break;
    case QEvent::KeyPress:
        return filterSliderKey(static_cast<QKeyEvent*>(event)->key());
    default:
        return false;
    }
    // Returning true keeps the slider from moving by itself, and accepting the event keeps it from
    // the parent.
    event->accept();
    return true;
}

bool EditableSlider::filterSliderKey(int key) {
    // One stray key must not throw a level to the end of its range.
    if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        return true;
    const int direction = arrowDirection(key);
    // An arrow that the subclass leaves alone, like any key that is no arrow, goes on to the
    // slider's own handling.
    return direction != 0 && pressArrow(direction);
}

void EditableSlider::resizeEvent(QResizeEvent*) {
    restyleEditor();
    if (mSlider.orientation() == Qt::Vertical)
        layOutVertically();
    else
        layOutHorizontally();
}

// At 40 by 200 with the first ratio, the unit is 2: the editor is 16 high, the gap 4, and the
// slider starts at 20, is 180 - 2 = 178 high, and is 32 wide from x = 4.
void EditableSlider::layOutVertically() {
    const float unit = height() / 100.0F;
    const auto share = [unit](int percent) { return static_cast<int>(percent * unit); };

    mLineEdit.setGeometry(0, 0, width(), share(mHeightRatio.editor));
    mSlider.setGeometry(static_cast<int>(width() / 2 - 0.4 * width()), mLineEdit.height() + share(mHeightRatio.gap),
                        static_cast<int>(0.8 * width()), static_cast<int>(share(mHeightRatio.slider) - unit));

    // A text that is too wide scrolls its sign out of view, and -6.0 dB would read as 6.0.
    mLineEdit.setTextMargins(-editorPadding, 0, -editorPadding, 0);
    // A fixed sample keeps the size of the font the same whatever value is shown.
    Styling::setFont(&mLineEdit, fontWithinWidth(textFont(), "+9.0", mLineEdit.rect()));
    restyleSlider();
}

// At 300 by 30 the unit is 3: the slider takes 270 from x = 6, and its right() is 275. The editor
// starts at 281, is 300 - 270 - 12 = 18 wide, and stands 24 high at y = 3.
void EditableSlider::layOutHorizontally() {
    const float unit = width() / 100.0F;

    mSlider.setGeometry(static_cast<int>(2 * unit), 0, static_cast<int>(90 * unit), height());
    mLineEdit.setGeometry(static_cast<int>(mSlider.geometry().right() + 2 * unit),
                          static_cast<int>((height() - 0.8 * height()) * 0.5),
                          static_cast<int>(width() - mSlider.width() - 4 * unit), static_cast<int>(0.8 * height()));

    mLineEdit.setTextMargins(-editorPadding, 0, -editorPadding, 0);
    // The present text is the measure here, and the size found for it holds until the next layout.
    const int points = GlobalFont::getSuitablePointSize(textFont(), mLineEdit.text(), mLineEdit.rect());
    Styling::setFont(&mLineEdit, Styling::withPointSize(textFont(), static_cast<int>(0.8 * points)));
    restyleSlider();
}

void EditableSlider::restyleEditor() {
    Styling::setStyleSheet(&mLineEdit, SliderStyle::editor(isKnown() ? Theme::textOff : NoValueMark::colour));
}

// The style depends on the slider's thickness, which is its width when vertical and its height
// when horizontal, so this has to run after each change of geometry.
void EditableSlider::restyleSlider() {
    const SliderStyle::Colours colours;
    const SliderStyle::Handle handle = isKnown() ? SliderStyle::Handle::Value : SliderStyle::Handle::NoValue;
    Styling::setStyleSheet(&mSlider, mSlider.orientation() == Qt::Vertical
                                         ? SliderStyle::vertical(mSlider.width(), colours, handle)
                                         : SliderStyle::horizontal(mSlider.height(), colours, handle));
    mSlider.showNoValue(!isKnown());
}
