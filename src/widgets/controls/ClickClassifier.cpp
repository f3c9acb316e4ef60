/*
 * Filters the mouse releases of the watched widgets and sorts them with one timer. The first
 * release is remembered and starts the timer; then either a second release or timerEvent() settles
 * it. All watched widgets share this one pending click, which is why a release on another widget
 * cancels it.
 */
#include "ClickClassifier.h"

#include <QAbstractButton>
#include <QMouseEvent>

QString ClickClassifier::Click::kind() const {
    switch (button) {
    case Qt::LeftButton:
        return isDouble ? "LeftButtonDouble" : "LeftButtonSingle";
    case Qt::RightButton:
        return isDouble ? "RightButtonDouble" : "RightButtonSingle";
    case Qt::MiddleButton:
        return isDouble ? "MiddleButtonDouble" : "MiddleButtonSingle";
    default:
        return {};
    }
}

void ClickClassifier::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool ClickClassifier::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;

    // Unlike the widget itself, a filter also gets the mouse events of a disabled widget.
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isEnabled())
        return false;

    // A button that never sees the release would stay pressed.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setDown(false);
    noteRelease(widget, static_cast<QMouseEvent*>(event)->button());
    // Swallowing the release means that a watched button emits no clicked() of its own; the
    // receiver has to act on this class's signal.
    return true;
}

void ClickClassifier::noteRelease(QWidget* widget, Qt::MouseButton button) {
    if (!mTimerClick.isActive()) {
        mClickedWidget = widget;
        mClickedMouseButton = button;
        mTimerClick.start(intervalMs, Qt::PreciseTimer, this);
        return;
    }
    mTimerClick.stop();
    if (widget == mClickedWidget && button == mClickedMouseButton)
        emit clicked({.widget = widget, .button = button, .isDouble = true});
}

void ClickClassifier::timerEvent(QTimerEvent* /*event*/) {
    // A QBasicTimer repeats until it is stopped, so the click would otherwise be reported again
    // and again.
    mTimerClick.stop();
    // The QPointer is null if the widget was destroyed during the wait, and the click is then
    // dropped.
    if (mClickedWidget)
        emit clicked({.widget = mClickedWidget, .button = mClickedMouseButton, .isDouble = false});
}
