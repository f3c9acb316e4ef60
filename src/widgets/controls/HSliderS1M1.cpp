/*
 * Draws a horizontal slider with a text editor below it, which shows the value as a side and a
 * distance from the centre. Mouse, wheel, keys and typed text lead to setValue(), where
 * updateValue() clamps and stores the value, moves the handle and emits the signal, before the
 * text is refreshed. The groove's rectangle, set in resizeEvent(), is the basis for the handle and
 * for turning positions into values. While the value is unknown, a marker replaces the handle and
 * the editor shows a substitute text.
 */
#include "HSliderS1M1.h"

#include "FontFitting.h"
#include "NoValueMark.h"
#include "NumberEntry.h"
#include "SliderStyle.h"
#include "Styling.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Pixels of mouse travel for each pixel of the handle's: the groove is too short to be set precisely otherwise.
constexpr int dragScale = 2;

// Shares of the widget's height.
constexpr double marginShare = 0.1;
// Used for the groove and again in textRect(), so the text moves down when the groove grows.
constexpr double grooveShare = 0.3;

/// The furthest that a side's distance from the centre goes.
constexpr double widestDistance = 100;

/// "C", or a side and its distance from the centre, which is a number as any editor reads one: "L", "R12", "L5,5".
class PanEntry : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override {
        if (text.isEmpty())
            return Intermediate;
        if (text == u"C")
            return Acceptable;
        if (!text.startsWith('L') && !text.startsWith('R'))
            return Invalid;
        QString distance = text.mid(1);
        // The letter already gives the direction, so a sign is refused: "L-5" cannot be typed.
        if (distance.startsWith('-') || distance.startsWith('+'))
            return Invalid;
        return mDistance.validate(distance, position);
    }

    // QLineEdit does not own its validator, so the sliders can share this one. The application
    // object owns it, and the QPointer turns null when that is destroyed, so a later application
    // gets a new one.
    static const PanEntry* shared() {
        static QPointer<PanEntry> entry;
        if (!entry)
            entry = new PanEntry(QCoreApplication::instance());
        return entry;
    }

private:
    NumberEntry mDistance{0, widestDistance, false};
};

} // namespace

HSliderS1M1::HSliderS1M1(QWidget* parent) : ValueControl(parent), mLineEdit(this) {
    setFocusPolicy(Qt::WheelFocus);
    // Moves now arrive without a pressed button too, so mouseMoveEvent() has to check mDragOffset
    // before it sets a value.
    setMouseTracking(true);
    resize(38, 19);
    storeRange(0, 200);
    setValue(centre()).setDefaultValue(centre()).setTextColor(Theme::accent);

    mLineEdit.setAlignment(Qt::AlignCenter);
    mLineEdit.setValidator(PanEntry::shared());
    mLineEdit.setContextMenuPolicy(Qt::NoContextMenu);
    mLineEdit.installEventFilter(this);
    whenEditEnds(&mLineEdit, [this] { finishEdit(); });
}

HSliderS1M1::~HSliderS1M1() {
    // The editor still gets events when only its QWidget part is left.
    mLineEdit.removeEventFilter(this);
}

// Not a number is ignored. A slider that knows no value takes even the value at which its handle
// stands, and reports it if asked to.
HSliderS1M1& HSliderS1M1::setValue(float value, bool emitSignal) {
    if (updateValue(value, emitSignal)) {
        showValue();
    } else if (!isKnown() && !std::isnan(value)) {
        // The handle stands there already, and now means it.
        storeValue(this->value());
        if (emitSignal)
            emit valueChanged(this->value());
    }
    return *this;
}

bool HSliderS1M1::updateValue(float value, bool emitSignal) {
    // Compared after clamping: at the upper end of 200, a further 250 changes nothing and sends no
    // signal.
    if (std::isnan(value) || clamped(value) == this->value())
        return false;
    // Value and handle are in place before the signal, so a receiver that asks for them gets the
    // new state. The text follows later, in setValue() or setRange().
    storeValue(clamped(value));
    updateHandleRect();
    if (emitSignal)
        emit valueChanged(this->value());
    return true;
}

HSliderS1M1& HSliderS1M1::setDefaultValue(float value) {
    setDefault(value);
    return *this;
}

// The ends may come in either order. A value outside the new range is clamped and reported.
HSliderS1M1& HSliderS1M1::setRange(float oneEnd, float otherEnd) {
    const auto [lowest, highest] = std::minmax(oneEnd, otherEnd);
    if (lowest == minimum() && highest == maximum())
        return *this;
    storeRange(lowest, highest);
    updateValue(value(), true);
    // Needed even if the value stays, because its share changes: 50 lies at a quarter of 0 to 200
    // but at half of 0 to 100.
    updateHandleRect();
    showValue();
    return *this;
}

HSliderS1M1& HSliderS1M1::setFont(const QFont& font) {
    ValueControl::setFont(font);
    return *this;
}

HSliderS1M1& HSliderS1M1::setTextColor(const QColor& colour) {
    mTextColour = colour;
    restyleEditor();
    return *this;
}

// A colour set while the value is unknown is kept in mTextColour and appears once the value is
// known.
void HSliderS1M1::restyleEditor() {
    Styling::setStyleSheet(&mLineEdit, SliderStyle::editor(isKnown() ? mTextColour : NoValueMark::colour));
}

// On 0 to 200 with the centre at 100, 88 gives "L12" and 105 gives "R5". The ends give a bare "L"
// and "R".
QString HSliderS1M1::getTextFromValue(float value) const {
    if (value == centre())
        return "C";
    const QString side = value < centre() ? "L" : "R";
    const bool isAtEnd = value == minimum() || value == maximum();
    return isAtEnd ? side : side + QString::number(std::abs(value - centre()));
}

// The inverse of getTextFromValue(): a bare letter means that side's end. A text that cannot be
// read gives the largest float, which finishEdit() tests for. The result is not clamped here.
float HSliderS1M1::getValueFromText(const QString& text) const {
    const QStringView distance = QStringView(text).mid(1);
    const std::optional<double> number = NumberEntry::read(distance);
    if (text.startsWith('L') && (distance.isEmpty() || number))
        return distance.isEmpty() ? minimum() : centre() - float(*number);
    if (text.startsWith('R') && (distance.isEmpty() || number))
        return distance.isEmpty() ? maximum() : centre() + float(*number);
    return text == u"C" ? centre() : std::numeric_limits<float>::max();
}

// The result is in drag units, dragScale to a pixel, and valueFromPos() divides by the same
// factor. With a groove from 2 to 102 and a range of 0 to 200, the value 100 lies at 2 * (2 + 50)
// = 104.
int HSliderS1M1::posFromValue(float value) const {
    return static_cast<int>(dragScale * (mGroove.left() + mGroove.width() * shareOf(value)));
}

float HSliderS1M1::valueFromPos(const QPoint& position) const {
    // Before the first resize the groove has no width, and the division below would fail.
    if (mGroove.isEmpty())
        return value();
    const double x = std::clamp(static_cast<double>(position.x()) / dragScale, mGroove.left(), mGroove.right());
    // Rounded, so dragging gives whole values.
    return qRound(minimum() + (x - mGroove.left()) / mGroove.width() * (maximum() - minimum()));
}

void HSliderS1M1::updateHandleRect() {
    // The handle's own width is taken off its travel, so it stays inside the groove at both ends:
    // a groove of 100 has a handle of 8 that moves by 92.
    const double handleWidth = 0.08 * mGroove.width();
    mHandle = {mGroove.left() + (mGroove.width() - handleWidth) * shareOf(value()), mGroove.top(), handleWidth,
               mGroove.height()};
}

void HSliderS1M1::textFontChanged() {
    Styling::setFont(&mLineEdit, fontForHeight(textFont(), static_cast<int>(1.4 * textRect().height())));
}

void HSliderS1M1::resizeEvent(QResizeEvent*) {
    // The groove comes first, since the handle is computed from it, and the editor's geometry
    // comes before the text margin, which is a share of its height.
    const double margin = marginShare * height();
    mGroove = {margin, margin, width() - 2 * margin, grooveShare * height()};
    updateHandleRect();
    mLineEdit.setGeometry(textRect().toRect());
    // The font's line is taller than the editor and its capitals sit low in it: lift them clear of the lower edge.
    mLineEdit.setTextMargins(0, -qRound(0.25 * mLineEdit.height()), 0, 0);
    textFontChanged();
}

void HSliderS1M1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const double bodyRadius = 0.1 * height();
    painter.setBrush(mBackgroundColour);
    painter.drawRoundedRect(rect(), bodyRadius, bodyRadius);

    const double grooveRadius = 0.3 * mGroove.height();
    painter.setBrush(mGrooveColour);
    painter.drawRoundedRect(mGroove, grooveRadius, grooveRadius);
    if (isKnown()) {
        painter.fillRect(mHandle, mHandleColour);
        return;
    }
    // Wide enough for the dash, where the handle is a thin bar.
    const QRectF marker(mHandle.center().x() - mGroove.height(), mGroove.top(), 2 * mGroove.height(), mGroove.height());
    NoValueMark::paintMarker(painter, marker, mBackgroundColour);
}

void HSliderS1M1::mousePressEvent(QMouseEvent* event) {
    mHeldPress.letGo();
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !mGroove.contains(point))
        return;

    const bool isOnHandle = mHandle.contains(point);
    const int anchor = isOnHandle ? posFromValue(value()) : dragScale * point.x();
    // The offset plus the mouse's x gives the drag position, so the handle does not jump when it
    // is grabbed. If the value lies at 104 and the press at 50, the offset is 54, and a move to 60
    // gives 114: ten pixels of mouse for five of groove.
    mDragOffset = anchor - point.x();
    if (!isOnHandle) {
        // The value is only noted here; setValue() is not called while the press may still become
        // a double click.
        mPressedValue = snappedToEnds(valueFromPos({anchor, 0}));
        mHeldPress.hold(point);
    }
}

void HSliderS1M1::mouseMoveEvent(QMouseEvent* event) {
    // Within the reach of a double click, the handle waits where it is.
    mHeldPress.follow(event->position());
    if (mDragOffset && !mHeldPress.isHeld())
        setValue(valueFromPos({*mDragOffset + event->position().toPoint().x(), 0}), true);
}

// Releasing another button does not end the drag.
void HSliderS1M1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mDragOffset.reset();
}

void HSliderS1M1::mouseDoubleClickEvent(QMouseEvent*) {
    // Dropped first, because a double click asks for the default value and not for the place
    // pressed.
    mHeldPress.drop();
    setValue(defaultValue(), true);
}

void HSliderS1M1::wheelEvent(QWheelEvent* event) {
    // Accepted, so that a scrolling parent does not move along with the slider.
    event->accept();
    // Turning the wheel up lowers the value, as the Up key does.
    setValue(value() + (event->angleDelta().y() > 0 ? -1 : 1), true);
}

void HSliderS1M1::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Up)
        setValue(value() - 1, true);
    else if (key == Qt::Key_Right || key == Qt::Key_Down)
        setValue(value() + 1, true);
}

// PanEntry rates an empty text as Intermediate, and QLineEdit does not report such a text as
// finished, so the value is put back here. Returning false lets the editor handle the event as
// well.
bool HSliderS1M1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mLineEdit && event->type() == QEvent::FocusOut && text().isEmpty())
        showValue();
    return false;
}

double HSliderS1M1::shareOf(float value) const {
    const double span = maximum() - minimum();
    // A range whose ends coincide has no span to divide by, so the handle stands at the left.
    return span == 0 ? 0 : (value - minimum()) / span;
}

float HSliderS1M1::snappedToEnds(float value) const {
    const double span = maximum() - minimum();
    if (value < 0.05 * span)
        return minimum();
    return value > 0.95 * span ? maximum() : value;
}

// Starts below the groove and its two margins and leaves one margin at the bottom: at a height of
// 20 it reaches from 10 to 18.
QRectF HSliderS1M1::textRect() const {
    const double top = (grooveShare + 2 * marginShare) * height();
    return {0, top, static_cast<double>(width()), (1 - marginShare) * height() - top};
}

// Text, text colour and handle each depend on whether the value is known, so the three are renewed
// together.
void HSliderS1M1::knownChanged() {
    showValue();
    restyleEditor();
    update();
}

void HSliderS1M1::showValue() {
    mLineEdit.setText(isKnown() ? getTextFromValue(value()) : unknownText.toString());
}

void HSliderS1M1::finishEdit() {
    // A fraction goes to the whole position below it, as a stored one does, and the editor then shows where the
    // slider stands: "L5.5" is L6. A typed centre on a slider that knows no value is news too.
    if (const float typed = getValueFromText(text()); typed != std::numeric_limits<float>::max())
        setValue(wholeValueOf(typed), true);
    // Also needed when setValue() changed nothing: "R0" on a centred slider turns back into "C",
    // and an unreadable text gives way to the current value.
    showValue();
    mLineEdit.clearFocus();
}
