#pragma once

#include "Theme.h"

#include <QColor>
#include <QRectF>

class QPainter;

/// How every dial and slider shows that it knows no value, so that all of them look alike then: nothing marks a
/// position (no pointer, no arc, no filled groove, no lit handle), and a dash in the one grey that no value is drawn
/// in stands where the value would show. Its text says the same with ValueControl::unknownText in that grey.
namespace NoValueMark {

constexpr QColor colour = Theme::noValue;

/// The dash across the middle of `box`: half its width long, and thick enough to be seen at any size.
void paintDash(QPainter& painter, const QRectF& box);

/// A hollow marker in place of a handle, which stands out on a groove of any grey: filled with `inside`, outlined in
/// the grey, with the dash across it.
void paintMarker(QPainter& painter, const QRectF& marker, const QColor& inside);

} // namespace NoValueMark
