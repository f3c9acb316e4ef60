#include "HeldPress.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

#include <cmath>

void HeldPress::hold(QPointF point) {
    letGo();
    mPoint = point;
    mTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void HeldPress::letGo() {
    if (!isHeld())
        return;
    drop();
    mAct();
}

void HeldPress::follow(QPointF point) {
    // The same test by which the system decides that a second press makes no double click.
    const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    if (isHeld() && (std::abs(point.x() - mPoint->x()) > reach || std::abs(point.y() - mPoint->y()) > reach))
        letGo();
}

void HeldPress::drop() {
    mTimer.stop();
    mPoint.reset();
}

void HeldPress::timerEvent(QTimerEvent* event) {
    if (event->timerId() == mTimer.timerId())
        letGo();
}
