#pragma once

#include "Dial.h"
#include "Gestures.h"

#include <QPushButton>
#include <QTest>

/// The user's hand on the controls of a strip or a window, which it finds by their object names.
namespace NamedControls {

template <typename Control = QWidget>
Control* child(const QWidget& parent, const QString& name) {
    auto* found = parent.findChild<Control*>(name);
    if (!found)
        qFatal("There is no control named %s", qPrintable(name));
    return found;
}

inline void click(const QWidget& parent, const QString& button) {
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

/// One movement of the wheel, by any number of notches.
inline void turn(const QWidget& parent, const QString& dial, int notches) {
    Gestures::wheel(child(parent, dial), {0, 120 * notches});
}

inline float dialValue(const QWidget& parent, const QString& dial) {
    return child<Dial>(parent, dial)->value();
}

} // namespace NamedControls
