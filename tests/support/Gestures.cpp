/*
 * Builds mouse and wheel events by hand and passes each to the widget with a direct sendEvent, so
 * its handlers have run before the call returns. Presses, moves and releases share one helper,
 * which sets the button state; typing goes through QTest instead.
 */
#include "Gestures.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPointF position) {
    // A move is caused by no button yet reports the left one as held, which marks it as a drag; a
    // release names the left button but no longer counts it as held.
    const Qt::MouseButton cause = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), cause, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

bool Gestures::wheel(QWidget* widget, QPoint angle) {
    const QPointF centre = widget->rect().center();
    QWheelEvent event(centre, widget->mapToGlobal(centre), {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    return QApplication::sendEvent(widget, &event) && event.isAccepted();
}

void Gestures::notches(QWidget* widget, int count) {
    // A count of -3 sends three events of -120 each, and zero sends none.
    for (int i = 0; i < qAbs(count); ++i)
        wheel(widget, {0, count > 0 ? 120 : -120});
}

void Gestures::drag(QWidget* widget, QPoint from, QPoint to) {
    sendMouse(widget, QEvent::MouseButtonPress, from);
    sendMouse(widget, QEvent::MouseMove, to);
    sendMouse(widget, QEvent::MouseButtonRelease, to);
}

void Gestures::doubleClick(QWidget* widget) {
    doubleClick(widget, widget->rect().center());
}

void Gestures::doubleClick(QWidget* widget, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease})
        sendMouse(widget, type, at);
}

void Gestures::enter(QWidget* editor, const QString& text) {
    // Selecting all and deleting clears the old text even when the new text is empty and types
    // nothing.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}
