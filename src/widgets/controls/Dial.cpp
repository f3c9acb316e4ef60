/*
 * Turns mouse, wheel and key events into calls of the subclass's dragBy(), turnWheel() and
 * pressArrow(), and hands its DialFace a Reading to paint. A press records the value and the
 * pointer's height, and moves are measured from there until the release.
 */
#include "Dial.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Dial::Dial(DialFace::Look look, QWidget* parent) : ValueControl(parent), mFace{.look = look} {
    setFocusPolicy(Qt::WheelFocus);
}

double Dial::angle() const {
    const double span = maximum() - minimum();
    // A value halfway through the range gives half the sweep. An empty range would divide by zero,
    // so it gives 0.
    return span == 0 ? 0 : static_cast<double>(value() - minimum()) * DialFace::sweep / span;
}

Dial& Dial::setSensitivity(int pixels) {
    if (pixels >= 1 && pixels <= 100)
        mSensitivity = pixels;
    return *this;
}

Dial& Dial::setMovable(bool movable) {
    mMovable = movable;
    return *this;
}

DialFace::Reading Dial::reading() const {
    const QString shown = isKnown() ? text() : unknownText.toString();
    return {.angle = angle(), .text = mShowsText ? shown : QString(), .font = textFont(), .known = isKnown()};
}

void Dial::assignValue(float value) {
    if (inRange(value))
        storeValue(value);
}

void Dial::assignDefault(float value) {
    if (inRange(value))
        ValueControl::assignDefault(value);
}

void Dial::adoptRange(float minimum, float maximum) {
    storeRange(minimum, maximum);
    // The new range is stored first, so that the default is judged by it.
    if (!inRange(defaultValue()))
        ValueControl::assignDefault(minimum);
}

bool Dial::hits(const QMouseEvent* event) const {
    // Tests the square around the circle, corners included.
    return circle().contains(event->position().toPoint());
}

void Dial::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    mFace.paint(painter, size(), reading());
}

void Dial::mousePressEvent(QMouseEvent* event) {
    if (mMovable && hits(event))
        mPress = Press{.value = value(), .y = event->position().toPoint().y()};
}

void Dial::mouseMoveEvent(QMouseEvent* event) {
    if (!mPress)
        return;
    // A press that has not moved a step yet chooses nothing, though a dial that knows no value would take its own.
    const int steps = (mPress->y - event->position().toPoint().y()) / mSensitivity;
    // Once set, it stays set, so a drag back to its start passes 0 steps and can bring the pressed
    // value back. With 5 pixels a step, 12 pixels upwards make 2 steps and 4 make none.
    mPress->moved = mPress->moved || steps != 0;
    if (mPress->moved)
        dragBy(mPress->value, steps);
}

void Dial::mouseReleaseEvent(QMouseEvent*) {
    mPress.reset();
}

void Dial::mouseDoubleClickEvent(QMouseEvent* event) {
    // A dial without a known value takes its default even where the stored number already equals
    // it.
    if (hits(event) && (value() != defaultValue() || !isKnown()))
        restoreDefault();
}

void Dial::wheelEvent(QWheelEvent* event) {
    // Accepted even when nothing changes, or the field around the dial would scroll at the ends of the range.
    event->accept();
    turnWheel(event->angleDelta().y() / wheelNotch);
}

void Dial::keyPressEvent(QKeyEvent* event) {
    if (const int direction = arrowDirection(event->key()))
        pressArrow(direction);
}
