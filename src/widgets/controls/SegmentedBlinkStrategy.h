#pragma once

#include "BatteryDrawStrategy.h"

#include <QRectF>
#include <QTimer>

/// A battery's charge as a row of segments, the last of which blinks while charging.
class SegmentedBlinkStrategy : public BatteryDrawStrategy {
    Q_OBJECT
public:
    /// The spacing is a fraction of the whole row's width; the interval is in milliseconds.
    SegmentedBlinkStrategy(QObject* parent, int segments, double spacingPercent, int blinkInterval);

    void drawPower(QPainter* painter, const QRectF& area, int value, int lowValue, bool charging,
                   const BatteryColors& colors) override;
    void startChargingAnimation() override;
    void stopChargingAnimation() override;

    void setSegmentCount(int count);
    void setSegmentSpacingPercent(double spacingPercent);
    void setBlinkInterval(int milliseconds);

    /// The last segment that the level reaches, or -1 for none.
    int getCurrentSegment(int value, int lowValue, bool charging) const;
    QRectF getSegmentRect(int index, const QRectF& area) const;
    bool shouldSegmentShow(int index, int currentSegment, bool charging) const;

private:
    void onBlinkTimer();

    QTimer mBlinkTimer{this};
    int mSegmentCount;
    double mSpacingPercent;
    int mLastValue = 0;
    bool mBlinkOn = false;
};
