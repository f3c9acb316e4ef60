#pragma once

#include "StereoMeter.h"

/// The stereo meter from -90 to 0 dB without peak values, of the FX return.
class VolumeMeterS1M7 : public StereoMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M7(QWidget* parent = nullptr)
        : StereoMeter({.floor = MeterDesign::longFloor, .widths = {13, 24, 26}, .heights = {0, 0, 3, 2, 93, 2}},
                      parent) {}

    void setWidthRatio(int gap, int bar, int scale) { setWidths({gap, bar, scale}); }
    void setHeightRatio(int lamp, int gap, int bar, int bottom) { setHeights({0, 0, lamp, gap, bar, bottom}); }
};
