/*
 * Draws the charge as a filled share of the area. While charging, the share comes from a level
 * that a timer raises by one at each tick, asking for a repaint each time.
 */
#include "ContinuousDrawStrategy.h"

#include <QPainter>

namespace {
constexpr int sweepStepMs = 30;
}

ContinuousDrawStrategy::ContinuousDrawStrategy(QObject* parent) : BatteryDrawStrategy(parent) {
    mAnimationTimer.setInterval(sweepStepMs);
    connect(&mAnimationTimer, &QTimer::timeout, this, &ContinuousDrawStrategy::onAnimationTimer);
}

void ContinuousDrawStrategy::drawPower(QPainter* painter, const QRectF& area, int value, int /*lowValue*/,
                                       bool charging, const BatteryColors& colors) {
    // Kept at every drawing, so that a sweep can start from the charge last shown.
    mLastValue = value;
    QRectF bar = area;
    bar.setWidth(area.width() * (charging ? mAnimationLevel : value) / fullCharge);
    painter->fillRect(bar, colors.electricQuantity(charging));
}

void ContinuousDrawStrategy::startChargingAnimation() {
    // A repeated call takes the sweep back to that charge but leaves the running timer alone.
    mAnimationLevel = mLastValue;
    if (!mAnimationTimer.isActive())
        mAnimationTimer.start();
}

void ContinuousDrawStrategy::stopChargingAnimation() {
    mAnimationTimer.stop();
}

void ContinuousDrawStrategy::onAnimationTimer() {
    // The full bar is shown for one tick before the sweep falls to 0.
    mAnimationLevel = mAnimationLevel < fullCharge ? mAnimationLevel + 1 : 0;
    requestUpdate();
}
