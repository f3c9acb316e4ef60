#pragma once

#include "AutoGainS1M1_WidgetBase.h"

/// The auto-gain dialog's page after a measurement that was too quiet or too loud.
class AutoGainS1M1_WidgetS1M4 : public AutoGainS1M1_WidgetBase {
    Q_OBJECT

public:
    explicit AutoGainS1M1_WidgetS1M4(QWidget* parent = nullptr)
        : AutoGainS1M1_WidgetBase(CircleS1M1::Error, {{.top = 0.45, .height = 0.3, .lines = 3}}, {{.action = "Retry"}},
                                  parent) {}

    void setRetryButtonText(const QString& text) { setButtonText(0, text); }
};
