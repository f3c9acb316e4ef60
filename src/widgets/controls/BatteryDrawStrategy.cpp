/*
 * Supplies the default bolt and percentage text, both leaving the painter's state as they found
 * it, and passes animation steps on to the registered callback.
 */
#include "BatteryDrawStrategy.h"

#include <QPainter>
#include <QPolygonF>

#include <utility>

void BatteryDrawStrategy::drawLightning(QPainter* painter, const QRectF& area, const QColor& color) {
    const double h = area.height();
    // The points lie around the origin, which translated() moves to the area's centre. An area 20
    // high gets a bolt 40 wide and 20 high.
    const QPolygonF bolt({{-h, 0}, {h / 24, -h / 2}, {h / 3, 0}, {h, 0}, {-h / 24, h / 2}, {-h / 3, 0}, {-h, 0}});
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(bolt.translated(area.center()));
    painter->restore();
}

void BatteryDrawStrategy::drawPowerText(QPainter* painter, const QRectF& rect, int value, const QFont& font,
                                        const QColor& color) {
    painter->save();
    painter->setPen(color);
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, QStringLiteral("%1%").arg(value));
    painter->restore();
}

void BatteryDrawStrategy::setUpdateCallback(std::function<void()> callback) {
    mUpdateCallback = std::move(callback);
}

void BatteryDrawStrategy::requestUpdate() const {
    // Until a callback is set, a request does nothing.
    if (mUpdateCallback)
        mUpdateCallback();
}
