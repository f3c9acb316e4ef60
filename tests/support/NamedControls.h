#pragma once

#include "Children.h"
#include "Dial.h"
#include "Gestures.h"

/// The user's hand on the controls of a strip or a window, which it finds by their object names.
namespace NamedControls {

using Children::click;
using Children::named;

/// One movement of the wheel, by any number of notches.
inline void turn(const QWidget& parent, const QString& dial, int notches) {
    Gestures::wheel(named(parent, dial), {0, 120 * notches});
}

inline float dialValue(const QWidget& parent, const QString& dial) {
    return named<Dial>(parent, dial)->value();
}

} // namespace NamedControls
