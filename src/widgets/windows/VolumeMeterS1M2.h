#pragma once

#include "StereoMeter.h"

/// The stereo meter from -60 to 0 dB with both peak values in figures.
class VolumeMeterS1M2 : public StereoMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M2(QWidget* parent = nullptr)
        : StereoMeter({.widths = {16, 18, 22}, .heights = {10, 2, 2, 1, 83, 2}, .peak = MeterDesign::Peak::Text},
                      parent) {}

    /// The row is centred, so its two equal margins move nothing.
    void setWidthRatio(int /*margin*/, int gap, int bar, int scale) { setWidths({gap, bar, scale}); }
    void setHeightRatio(int text, int textGap, int lamp, int lampGap, int bar, int bottom) {
        setHeights({text, textGap, lamp, lampGap, bar, bottom});
    }
};
