#pragma once

#include "GainMeter.h"

/// The meter on the left of a fader: scale, origin bar, gained bar.
class VolumeMeterS1M4 : public GainMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M4(QWidget* parent = nullptr) : GainMeter(Qt::LeftEdge, parent) {}
};
