/*
 * Supplies one label row and a Cancel button to the base, which does the rest.
 */
#pragma once

#include "AutoGainS1M1_WidgetBase.h"

/// The auto-gain dialog's countdown.
class AutoGainS1M1_WidgetS1M2 : public AutoGainS1M1_WidgetBase {
    Q_OBJECT

public:
    // The label ends at 0.75, just above the button's default top of 0.8.
    explicit AutoGainS1M1_WidgetS1M2(QWidget* parent = nullptr)
        : AutoGainS1M1_WidgetBase(CircleS1M1::Running, {{.top = 0.45, .height = 0.3, .lines = 3}},
                                  {{.action = "Cancel"}}, parent) {}

    void setCancelButtonText(const QString& text) { setButtonText(0, text); }
};
