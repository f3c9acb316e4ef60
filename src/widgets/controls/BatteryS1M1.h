/*
 * Keeps the level, limits, colours and switches of the battery and hands them to the drawing
 * strategy at each paint. Most setters go through change(), which stores a value and has the
 * widget repainted; setCharging and setDrawStrategy also start or stop the animation. The setters
 * return the widget, so that a whole appearance can be set up in one chain.
 */
#pragma once

#include "BatteryDrawStrategy.h"
#include "Repaint.h"
#include "Theme.h"

#include <QWidget>

#include <memory>

/// The head bar's battery: a shell that warns of a low level, filled by an exchangeable strategy.
class BatteryS1M1 : public QWidget {
    Q_OBJECT
public:
    explicit BatteryS1M1(QWidget* parent = nullptr);

    /// The level in percent.
    BatteryS1M1& setValue(int value);
    int value() const { return mValue; }
    BatteryS1M1& setCharging(bool charging);
    // Takes ownership. Null is ignored and the present strategy stays; a running charging
    // animation is carried over to the new one.
    BatteryS1M1& setDrawStrategy(std::unique_ptr<BatteryDrawStrategy> strategy);

    // Affects the percentage text alone, as the paint code reads mFont and not the widget's own
    // font.
    BatteryS1M1& setFont(const QFont& font) { return change(mFont, font); }
    // Has to stay below the warning value, or the warning colour never appears, because the low
    // limit is tested first.
    BatteryS1M1& setLowValue(int value) { return change(mLowValue, value); }
    BatteryS1M1& setWarningValue(int value) { return change(mWarningValue, value); }
    // The icon also needs the device to be charging.
    BatteryS1M1& setIsShowChargingIcon(bool show) { return change(mShowChargingIcon, show); }
    BatteryS1M1& setIsShowText(bool show) { return change(mShowText, show); }

    BatteryS1M1& setLowColorShellNormal(const QColor& color) { return change(mShellLow, color); }
    BatteryS1M1& setWarningColorShellNormal(const QColor& color) { return change(mShellWarning, color); }
    BatteryS1M1& setColorShellNormal(const QColor& color) { return change(mShellNormal, color); }
    BatteryS1M1& setColorGrooveNormal(const QColor& color) { return change(mGrooveNormal, color); }
    BatteryS1M1& setColorGrooveCharging(const QColor& color) { return change(mGrooveCharging, color); }
    BatteryS1M1& setColorLightning(const QColor& color) { return change(mColors.lightning, color); }
    BatteryS1M1& setColorElectricQuantityNormal(const QColor& color) {
        return change(mColors.electricQuantityNormal, color);
    }
    BatteryS1M1& setColorElectricQuantityCharging(const QColor& color) {
        return change(mColors.electricQuantityCharging, color);
    }
    BatteryS1M1& setColorTextNormal(const QColor& color) { return change(mColors.textNormal, color); }
    BatteryS1M1& setColorTextCharging(const QColor& color) { return change(mColors.textCharging, color); }
    // A copy: changing it leaves the widget as it is.
    BatteryColors getBatteryColors() const { return mColors; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename Value>
    BatteryS1M1& change(Value& field, const Value& value) {
        return storeAndRepaint(*this, field, value);
    }

    QColor shellColor() const;

    int mValue = BatteryDrawStrategy::fullCharge;
    int mLowValue = 5;
    int mWarningValue = 10;
    // Has to be false before the constructor sets the first strategy, since setDrawStrategy would
    // otherwise stop one that does not exist.
    bool mCharging = false;
    bool mShowChargingIcon = false;
    bool mShowText = false;
    QFont mFont;
    // Never null once the constructor has run, so painting uses it unchecked.
    std::unique_ptr<BatteryDrawStrategy> mStrategy;

    QColor mShellLow = Qt::red;
    QColor mShellWarning = Qt::yellow;
    // Also the shell's colour while charging, however low the level.
    QColor mShellNormal = Theme::textOn;
    QColor mGrooveNormal = Theme::band;
    QColor mGrooveCharging = Theme::band;
    BatteryColors mColors{.electricQuantityNormal = Theme::textOn,
                          .electricQuantityCharging = Qt::green,
                          .lightning = QColor(132, 132, 132),
                          .textNormal = Qt::white,
                          .textCharging = Qt::white};
};
