#pragma once

#include "LineStrip.h"
#include "PushButtonGroupS1M2.h"

/// A line input on the Live page and on the J35.
class InputS1M3 : public LineStrip {
    Q_OBJECT

public:
    explicit InputS1M3(QWidget* parent = nullptr, const QString& name = {})
        : LineStrip(parent, name, {.meterWidth = 68, .meterHeight = 57, .buttonsTop = 82.5}) {
        nameAfterClass();
        addFoot<PushButtonGroupS1M2>();
    }
};
