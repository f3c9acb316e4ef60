/*
 * Draws a charge level as a row of filled rectangles and lets one of them blink by timer while
 * charging. For each draw, drawPower works out the current segment, asks shouldSegmentShow about
 * each index and fills the ones to be shown. The timer just flips mBlinkOn and requests an update,
 * so the change becomes visible at the next draw.
 */
#include "SegmentedBlinkStrategy.h"

#include <QPainter>

SegmentedBlinkStrategy::SegmentedBlinkStrategy(QObject* parent, int segments, double spacingPercent, int blinkInterval)
    : BatteryDrawStrategy(parent), mSegmentCount(segments), mSpacingPercent(spacingPercent) {
    mBlinkTimer.setInterval(blinkInterval);
    connect(&mBlinkTimer, &QTimer::timeout, this, &SegmentedBlinkStrategy::onBlinkTimer);
}

void SegmentedBlinkStrategy::drawPower(QPainter* painter, const QRectF& area, int value, int lowValue, bool charging,
                                       const BatteryColors& colors) {
    // Stored before the loop because shouldSegmentShow reads it.
    mLastValue = value;
    const int current = getCurrentSegment(value, lowValue, charging);
    for (int index = 0; index < mSegmentCount; ++index) {
        if (shouldSegmentShow(index, current, charging))
            painter->fillRect(getSegmentRect(index, area), colors.electricQuantity(charging));
    }
}

void SegmentedBlinkStrategy::startChargingAnimation() {
    mBlinkOn = true;
    // Starting a running QTimer restarts its interval, so repeated calls could keep putting off
    // the blink.
    if (!mBlinkTimer.isActive())
        mBlinkTimer.start();
}

void SegmentedBlinkStrategy::stopChargingAnimation() {
    mBlinkTimer.stop();
}

void SegmentedBlinkStrategy::setSegmentCount(int count) {
    // getSegmentRect divides by the count, so zero is refused.
    if (count > 0)
        mSegmentCount = count;
}

void SegmentedBlinkStrategy::setSegmentSpacingPercent(double spacingPercent) {
    if (spacingPercent >= 0)
        mSpacingPercent = spacingPercent;
}

void SegmentedBlinkStrategy::setBlinkInterval(int milliseconds) {
    if (milliseconds > 0)
        mBlinkTimer.setInterval(milliseconds);
}

int SegmentedBlinkStrategy::getCurrentSegment(int value, int lowValue, bool charging) const {
    if (value < 0)
        return -1;
    if (value > fullCharge)
        return mSegmentCount - 1;
    // Rounded down: 4 segments at half charge give 2, and as this serves as an index, segments 0,
    // 1 and 2 are in reach. qint64 keeps the product from overflowing int.
    if (const int filled = int(qint64(mSegmentCount) * value / fullCharge); filled > 0)
        return filled;
    // Below one full segment, a value above lowValue gives 0 and any other -1. Charging moves that
    // up by one, so even a low level has a segment to blink.
    const int reached = value > lowValue ? 0 : -1;
    return charging ? reached + 1 : reached;
}

QRectF SegmentedBlinkStrategy::getSegmentRect(int index, const QRectF& area) const {
    if (index < 0 || index >= mSegmentCount)
        return {};
    const double gap = mSpacingPercent * area.width();
    // With a width of 100, 4 segments and a spacing of 0.04, the gap is 4 and a segment is 22
    // wide; index 1 starts at 26 and the last one ends at 100.
    const double width = (area.width() - (mSegmentCount - 1) * gap) / mSegmentCount;
    return {area.left() + (gap + width) * index, area.top(), width, area.height()};
}

bool SegmentedBlinkStrategy::shouldSegmentShow(int index, int currentSegment, bool charging) const {
    if (charging && index == currentSegment)
        return mBlinkOn || mLastValue == fullCharge;
    return index <= currentSegment;
}

void SegmentedBlinkStrategy::onBlinkTimer() {
    mBlinkOn = !mBlinkOn;
    requestUpdate();
}
