#pragma once

#include <QPoint>
#include <QString>

class QWidget;

/// What a user does with mouse and keyboard, beyond the single events of QTest.
namespace Gestures {

/// Turns the wheel over the widget's centre, up for a positive angle; one notch is 120.
/// Returns whether the widget consumed the event.
bool wheel(QWidget* widget, QPoint angle);

/// Turns the wheel by single notches, up for a positive count.
void notches(QWidget* widget, int count);

/// Presses the left button, moves and releases it, in the widget's coordinates.
void drag(QWidget* widget, QPoint from, QPoint to);

/// The four events of a real double click: press, release, double click, release. At the centre unless told.
void doubleClick(QWidget* widget);
void doubleClick(QWidget* widget, QPoint at);

/// Replaces an editor's text by typing, and presses Return.
void enter(QWidget* editor, const QString& text);

} // namespace Gestures
