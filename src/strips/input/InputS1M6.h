#pragma once

#include "LineStrip.h"
#include "PushButtonGroupS1M3.h"

/// A line input on the Pro page, with ANTI.
class InputS1M6 : public LineStrip {
    Q_OBJECT

public:
    explicit InputS1M6(QWidget* parent = nullptr, const QString& name = {})
        : LineStrip(parent, name, {.meterWidth = 70, .meterHeight = 50, .buttonsTop = 75.5}) {
        nameAfterClass();
        addFoot<PushButtonGroupS1M3>();
    }
};
