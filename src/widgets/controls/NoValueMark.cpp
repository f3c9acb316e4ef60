#include "NoValueMark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

/// Of the shorter side of a marker.
constexpr double outlineShare = 0.12;
constexpr double cornerShare = 0.25;

} // namespace

void NoValueMark::paintDash(QPainter& painter, const QRectF& box) {
    // On whole pixels, so that the dash is the grey itself and not a blend of it with what lies around.
    const double length = std::round(0.5 * box.width());
    const double thickness = std::max(2.0, std::round(0.12 * box.height()));
    const QRectF dash(std::round(box.center().x() - length / 2), std::round(box.center().y() - thickness / 2), length,
                      thickness);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(dash, thickness / 2, thickness / 2);
    painter.restore();
}

void NoValueMark::paintMarker(QPainter& painter, const QRectF& marker, const QColor& inside) {
    const double side = std::min(marker.width(), marker.height());
    const double outline = std::max(1.0, outlineShare * side);
    const QRectF body = marker.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, outline));
    painter.setBrush(inside);
    painter.drawRoundedRect(body, cornerShare * side, cornerShare * side);
    painter.restore();
    paintDash(painter, body);
}
