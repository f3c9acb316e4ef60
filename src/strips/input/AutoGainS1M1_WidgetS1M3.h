/*
 * Supplies one label and two buttons side by side, whose setters rely on Apply being row 0 and
 * Abandon row 1.
 */
#pragma once

#include "AutoGainS1M1_WidgetBase.h"

/// The auto-gain dialog's page after a usable measurement.
class AutoGainS1M1_WidgetS1M3 : public AutoGainS1M1_WidgetBase {
    Q_OBJECT

public:
    // With buttons 0.35 wide, Abandon spans 0.13 to 0.48 and Apply 0.52 to 0.87, which leaves
    // equal margins.
    explicit AutoGainS1M1_WidgetS1M3(QWidget* parent = nullptr)
        : AutoGainS1M1_WidgetBase(CircleS1M1::Done, {{.top = 0.5, .height = 0.2, .lines = 2}},
                                  {{.action = "Apply", .proceeds = true, .left = 0.52, .top = buttonTop},
                                   {.action = "Abandon", .left = 0.13, .top = buttonTop}},
                                  parent) {}

    void setApplyButtonText(const QString& text) { setButtonText(0, text); }
    void setAbandonButtonText(const QString& text) { setButtonText(1, text); }

private:
    static constexpr double buttonTop = 0.7999999999999999;
};
