/*
 * Draws the battery in layers: groove, shell, charge, then the optional bolt and text. The widget
 * decides the shell's colour and the geometry, and leaves the rest to its strategy, which also
 * runs the charging animation and asks for repaints through a callback. Changing the strategy or
 * the charging state keeps the animation in step with mCharging.
 */
#include "BatteryS1M1.h"

#include "ContinuousDrawStrategy.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace {

/// The rest of the width is left to the terminal.
constexpr double bodyShare = 0.85;

/// The step from the body to its hollow, and from the hollow to the charge.
QRectF inset(const QRectF& rect) {
    // The height sets the margin on all four sides, so the wall is equally thick all round. A body
    // 50 high gives a hollow 35 high, and a second inset an area 24.5 high.
    const double margin = 0.15 * rect.height();
    return rect.adjusted(margin, margin, -margin, -margin);
}

void drawShell(QPainter& painter, const QRectF& body, const QColor& color) {
    const double h = body.height();
    const QRectF hollow = inset(body);
    QPainterPath ring;
    ring.addRoundedRect(body, 0.25 * h, 0.25 * h);
    // The path's default odd-even filling leaves this inner rectangle empty, so the groove shows
    // through.
    ring.addRoundedRect(hollow, 0.15 * hollow.height(), 0.15 * hollow.height());

    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(ring);
    // The terminal begins at the inner edge of the wall, which is 0.15 h thick, and so sticks out
    // by the other 0.15 h.
    painter.drawRoundedRect(QRectF(hollow.right(), body.top() + h / 3, 0.3 * h, h / 3), 0.1 * h, 0.1 * h);
}

} // namespace

BatteryS1M1::BatteryS1M1(QWidget* parent) : QWidget(parent) {
    resize(90, 50);
    setDrawStrategy(std::make_unique<ContinuousDrawStrategy>(this));
}

BatteryS1M1& BatteryS1M1::setValue(int value) {
    return change(mValue, std::clamp(value, 0, BatteryDrawStrategy::fullCharge));
}

BatteryS1M1& BatteryS1M1::setCharging(bool charging) {
    // Without this check a repeated call would start or stop the animation again.
    if (charging == mCharging)
        return *this;
    if (charging)
        mStrategy->startChargingAnimation();
    else
        mStrategy->stopChargingAnimation();
    return change(mCharging, charging);
}

BatteryS1M1& BatteryS1M1::setDrawStrategy(std::unique_ptr<BatteryDrawStrategy> strategy) {
    if (!strategy)
        return *this;
    // The old strategy must stop before the next line destroys it. In the constructor there is
    // none yet, but mCharging is still false.
    if (mCharging)
        mStrategy->stopChargingAnimation();
    mStrategy = std::move(strategy);
    mStrategy->setUpdateCallback([this] { update(); });
    if (mCharging)
        mStrategy->startChargingAnimation();
    update();
    return *this;
}

void BatteryS1M1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(rect(), mCharging ? mGrooveCharging : mGrooveNormal);

    const QRectF body(0, 0, bodyShare * width(), height());
    drawShell(painter, body, shellColor());

    const QRectF area = inset(inset(body));
    mStrategy->drawPower(&painter, area, mValue, mLowValue, mCharging, mColors);
    if (mShowChargingIcon && mCharging)
        mStrategy->drawLightning(&painter, area, mColors.lightning);
    if (mShowText)
        mStrategy->drawPowerText(&painter, body, mValue, mFont, mCharging ? mColors.textCharging : mColors.textNormal);
}

QColor BatteryS1M1::shellColor() const {
    // Charging overrides the warnings. Otherwise the low limit is tested first and both limits are
    // inclusive: with 5 and 10, a value of 5 is low, 10 is a warning and 11 is normal.
    if (mCharging)
        return mShellNormal;
    if (mValue <= mLowValue)
        return mShellLow;
    return mValue <= mWarningValue ? mShellWarning : mShellNormal;
}
