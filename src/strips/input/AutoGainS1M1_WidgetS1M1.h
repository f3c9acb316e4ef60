/*
 * Describes the page as two label rows and one button row; the setters address those rows by
 * position, so they must change together with the tables.
 */
#pragma once

#include "AutoGainS1M1_WidgetBase.h"

/// The auto-gain dialog's first page, which waits for Start.
class AutoGainS1M1_WidgetS1M1 : public AutoGainS1M1_WidgetBase {
    Q_OBJECT

public:
    // Zero lifts the default minimum of 20 pixels, so Start can shrink with the page.
    explicit AutoGainS1M1_WidgetS1M1(QWidget* parent = nullptr)
        : AutoGainS1M1_WidgetBase(
              CircleS1M1::Idle,
              {{.top = 0.44, .height = 0.2, .lines = 2}, {.top = 0.66, .height = 0.08, .lines = 1, .fontShare = 0.9}},
              {{.action = "Start", .proceeds = true, .minimumHeight = 0}}, parent) {}

    void setSubText(const QString& text) { setLabelText(1, text); }
    void setStartButtonText(const QString& text) { setButtonText(0, text); }
};
