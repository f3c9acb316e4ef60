#pragma once

#include "StereoMeter.h"

/// The stereo meter from -60 to 0 dB without peak values, of the ducking tiles.
class VolumeMeterS1M8 : public StereoMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M8(QWidget* parent = nullptr)
        : StereoMeter({.widths = {8, 18, 23}, .heights = {0, 0, 3, 2, 93, 2}}, parent) {}

    void setWidthRatio(int scale, int gap, int bar) { setWidths({gap, bar, scale}); }
    void setHeightRatio(int lamp, int gap, int bar, int bottom) { setHeights({0, 0, lamp, gap, bar, bottom}); }
};
