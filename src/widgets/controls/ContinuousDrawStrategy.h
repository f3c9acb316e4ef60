#pragma once

#include "BatteryDrawStrategy.h"

#include <QTimer>

/// A battery's charge as one bar, which sweeps from empty to full while charging.
class ContinuousDrawStrategy : public BatteryDrawStrategy {
    Q_OBJECT
public:
    explicit ContinuousDrawStrategy(QObject* parent = nullptr);

    void drawPower(QPainter* painter, const QRectF& area, int value, int lowValue, bool charging,
                   const BatteryColors& colors) override;
    void startChargingAnimation() override;
    void stopChargingAnimation() override;

private:
    void onAnimationTimer();

    QTimer mAnimationTimer{this};
    int mLastValue = 0;
    int mAnimationLevel = 0;
};
