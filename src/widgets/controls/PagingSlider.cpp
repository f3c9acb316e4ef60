/*
 * Sorts mouse presses by where they land: one on the handle goes straight to QSlider, while one in
 * the groove is copied into mPress and kept by mHeld, whose callback is replay(). A release during
 * that wait is only noted in mPress. A double click drops the held press and emits a signal
 * instead.
 */
#include "PagingSlider.h"

#include "NoValueMark.h"
#include "Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

void PagingSlider::showNoValue(bool shown) {
    if (shown != mShowsNoValue) {
        mShowsNoValue = shown;
        update();
    }
}

void PagingSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (mShowsNoValue) {
        QPainter painter(this);
        NoValueMark::paintMarker(painter, handleRect(), Theme::strip);
    }
}

void PagingSlider::mousePressEvent(QMouseEvent* event) {
    // Comes before mPress is overwritten, as replay() reads the earlier press from there.
    mHeld.letGo();
    if (isOnHandle(event->position())) {
        QSlider::mousePressEvent(event);
        return;
    }
    // Leaves isReleased at false, so that an earlier press's release is not replayed with this
    // one.
    mPress = {event->position(), event->globalPosition(), event->button(), event->modifiers()};
    mHeld.hold(event->position());
    event->accept();
}

void PagingSlider::mouseMoveEvent(QMouseEvent* event) {
    mHeld.follow(event->position());
    QSlider::mouseMoveEvent(event);
}

void PagingSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!mHeld.isHeld()) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    mPress.isReleased = true;
    event->accept();
}

void PagingSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    mHeld.drop();
    // QSlider is not called, as QWidget's default handler would take this for another press.
    event->accept();
    emit doubleClicked();
}

bool PagingSlider::isOnHandle(QPointF point) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_Slider, &option, point.toPoint(), this) == QStyle::SC_SliderHandle;
}

QRect PagingSlider::handleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void PagingSlider::replay() {
    if (!isEnabled())
        return;
    QMouseEvent press(QEvent::MouseButtonPress, mPress.position, mPress.globalPosition, mPress.button, mPress.button,
                      mPress.modifiers);
    // Calls the base directly, since this class's own handler would hold the groove press again.
    QSlider::mousePressEvent(&press);
    if (mPress.isReleased) {
        QMouseEvent release(QEvent::MouseButtonRelease, mPress.position, mPress.globalPosition, mPress.button,
                            Qt::NoButton, mPress.modifiers);
        QSlider::mouseReleaseEvent(&release);
    }
}
