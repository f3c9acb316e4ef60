#pragma once

#include "GainMeter.h"

/// The meter on the right of a fader: gained bar, origin bar, scale.
class VolumeMeterS1M5 : public GainMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M5(QWidget* parent = nullptr) : GainMeter(Qt::RightEdge, parent) {}
};
