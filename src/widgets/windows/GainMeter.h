#pragma once

#include "LevelMeter.h"

/// A meter from -90 to 0 dB of one channel: its level as reported, and beside it that level after a gain.
class GainMeter : public LevelMeter {
    Q_OBJECT
public:
    enum Bar { Origin, Gained };

    /// The gain is in whole dB.
    void setValue(int level, int gain) {
        feed(Origin, level);
        feed(Gained, level, gain);
    }
    void setValueOrigin(int level) { feed(Origin, level); }
    void setValueGained(int level) { feed(Gained, level); }
    void setMeterClear() { clear({Origin, Gained}); }
    void setMeterSlip() { slip({Origin, Gained}); }

    void setMeterGainedHidden(bool hidden) { setHiddenBar(hidden ? Gained : -1); }
    void setWidthRatio(int scale, int scaleGap, int origin, int barGap, int gained) {
        setWidths({scale, scaleGap, origin, barGap, gained});
    }
    void setHeightRatio(int lamp, int gap, int bar, int bottom) { setHeights({0, 0, lamp, gap, bar, bottom}); }

protected:
    GainMeter(Qt::Edge scaleSide, QWidget* parent)
        : LevelMeter({.floor = MeterDesign::longFloor,
                      .columns = {{MeterDesign::Column::Scale, 0},
                                  {MeterDesign::Column::Space, 1},
                                  {MeterDesign::Column::Bar, 2, Origin},
                                  {MeterDesign::Column::Space, 3},
                                  {MeterDesign::Column::Bar, 4, Gained}},
                      .widths = {50, 6, 20, 12, 12},
                      .heights = {0, 0, 3, 2, 93, 2},
                      .mirrored = scaleSide == Qt::RightEdge},
                     parent) {}
};
