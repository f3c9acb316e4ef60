#pragma once

#include <QColor>
#include <QObject>

#include <functional>

class QFont;
class QPainter;
class QRectF;

/// The colours of what stands inside a battery's shell.
struct BatteryColors {
    QColor electricQuantityNormal;
    QColor electricQuantityCharging;
    QColor lightning;
    QColor textNormal;
    QColor textCharging;

    QColor electricQuantity(bool charging) const {
        return charging ? electricQuantityCharging : electricQuantityNormal;
    }
};

/// How a BatteryS1M1 draws its charge, and how that moves while the device is charging.
class BatteryDrawStrategy : public QObject {
    Q_OBJECT
public:
    static constexpr int fullCharge = 100;

    using QObject::QObject;

    virtual void drawPower(QPainter* painter, const QRectF& area, int value, int lowValue, bool charging,
                           const BatteryColors& colors) = 0;
    virtual void drawLightning(QPainter* painter, const QRectF& area, const QColor& color);
    virtual void drawPowerText(QPainter* painter, const QRectF& rect, int value, const QFont& font,
                               const QColor& color);

    virtual void startChargingAnimation() {}
    virtual void stopChargingAnimation() {}

    /// The callback runs at every step of the animation.
    virtual void setUpdateCallback(std::function<void()> callback);

protected:
    void requestUpdate() const;

private:
    std::function<void()> mUpdateCallback;
};
