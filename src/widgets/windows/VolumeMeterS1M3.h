/*
 * Arranges two bars on either side of a central scale and turns one level and one gain per side
 * into a value for each of that side's bars. Clearing and slipping name both bars of a side, so
 * that the pair stays together.
 */
#pragma once

#include "LevelMeter.h"

#include <algorithm>

/// The stereo meter from -90 to 0 dB between two faders: each side's level as reported, and after its gain.
class VolumeMeterS1M3 : public LevelMeter {
    Q_OBJECT
public:
    enum Bar { LeftOrigin, LeftGained, RightOrigin, RightGained };

    // The number after a column's kind picks its entry in widths, so mirrored columns share one.
    // The shares add up to 100: twice 12, 9, 9 and 6, and 28 for the scale.
    explicit VolumeMeterS1M3(QWidget* parent = nullptr)
        : LevelMeter({.floor = MeterDesign::longFloor,
                      .columns = {{MeterDesign::Column::Bar, 2, LeftOrigin},
                                  {MeterDesign::Column::Space, 0},
                                  {MeterDesign::Column::Bar, 3, LeftGained},
                                  {MeterDesign::Column::Space, 1},
                                  {MeterDesign::Column::Scale, 4},
                                  {MeterDesign::Column::Space, 1},
                                  {MeterDesign::Column::Bar, 3, RightGained},
                                  {MeterDesign::Column::Space, 0},
                                  {MeterDesign::Column::Bar, 2, RightOrigin}},
                      .widths = {9, 6, 12, 9, 28},
                      .heights = {0, 0, 3, 2, 93, 2},
                      .peak = MeterDesign::Peak::Mark},
                     parent) {}

    /// The gain is in whole dB, and is added to what the origin bar shows.
    void setValueLeft(int level, int gain) { feedSide(LeftOrigin, LeftGained, level, gain); }
    void setValueRight(int level, int gain) { feedSide(RightOrigin, RightGained, level, gain); }
    void setMeterLeftClear() { clear({LeftOrigin, LeftGained}); }
    void setMeterRightClear() { clear({RightOrigin, RightGained}); }
    void setMeterLeftSlip() { slip({LeftOrigin, LeftGained}); }
    void setMeterRightSlip() { slip({RightOrigin, RightGained}); }

    void setWidthRatio(int barGap, int scaleGap, int origin, int gained, int scale) {
        setWidths({barGap, scaleGap, origin, gained, scale});
    }
    void setHeightRatio(int lamp, int gap, int bar, int bottom) { setHeights({0, 0, lamp, gap, bar, bottom}); }

private:
    void feedSide(Bar origin, Bar gained, int level, int gain) {
        feed(origin, level);
        // The level is raised to the floor before the gain counts. With a floor of -90 dB, a level
        // of -1200 and a gain of 10 are fed as -900 and 10, so the gain lifts the bar from the
        // bottom of the scale.
        feed(gained, std::max(level, MeterDesign::longFloor * 10), gain);
    }
};
