#pragma once

#include "Stereo.h"
#include "StripGrid.h"

/// The places of a fader and of the meters on either side of it, in pixels.
struct FaderRow {
    int left = 0;
    int top = 0;
    int height = 0;
    /// How far the fader reaches above the meters, to make room for its figures.
    double reach = 0;

    int meterWidth = 0;
    int leftGap = 0;
    int faderWidth = 0;
    int rightGap = 0;

    /// In hundredths of the strip's width or height.
    struct Shares {
        float meterWidth;
        float gap;
        float faderWidth;
        float height;
        double reach;
    };

    static FaderRow centred(const StripGrid& grid, int top, const Shares& shares);

    /// Places a fader at any distance from the strip's left edge.
    void placeFader(QWidget* fader, int x) const;
    void place(QWidget* leftMeter, QWidget* fader, QWidget* rightMeter) const;

    template <typename Meter>
    void place(const Stereo::PerChannel<Meter*>& meters, QWidget* fader) const {
        place(meters[Stereo::LeftChannel], fader, meters[Stereo::RightChannel]);
    }
};
