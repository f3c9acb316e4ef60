#pragma once

#include "LevelMeter.h"

/// A meter with a left and a right bar, and the scale between them.
class StereoMeter : public LevelMeter {
    Q_OBJECT
public:
    enum Bar { Left, Right };

    void setValueLeft(int level) { feed(Left, level); }
    void setValueRight(int level) { feed(Right, level); }
    void setMeterLeftClear() { clear({Left}); }
    void setMeterRightClear() { clear({Right}); }
    void setMeterLeftSlip() { slip({Left}); }
    void setMeterRightSlip() { slip({Right}); }

protected:
    /// The design's widths are those of a gap, a bar and the scale.
    StereoMeter(MeterDesign design, QWidget* parent) : LevelMeter(completed(std::move(design)), parent) {}

private:
    static MeterDesign completed(MeterDesign design) {
        using Column = MeterDesign::Column;
        design.columns = {{Column::Bar, 1, Left},
                          {Column::Space, 0},
                          {Column::Scale, 2},
                          {Column::Space, 0},
                          {Column::Bar, 1, Right}};
        return design;
    }
};
