#pragma once

#include "LevelMeter.h"

/// A meter of one bar from -60 to 0 dB, with its peak value in figures.
class MonoMeter : public LevelMeter {
    Q_OBJECT
public:
    void setValue(int level) { feed(0, level); }
    /// A second level, shown as a thin mark above the bar.
    void setValue1(int level) { feedMark(0, level); }
    void setMeterClear() { clear({0}); }
    void setMeterSlip() { slip({0}); }

    void setWidthRatio(int margin, int bar, int gap, int scale) { setWidths({margin, bar, gap, scale}); }
    void setHeightRatio(int text, int textGap, int lamp, int lampGap, int bar, int bottom) {
        setHeights({text, textGap, lamp, lampGap, bar, bottom});
    }

protected:
    /// Takes from the design its proportions and its look, and adds the parts: margin, bar, gap, scale.
    MonoMeter(MeterDesign design, QWidget* parent) : LevelMeter(completed(std::move(design)), parent) {}

private:
    static MeterDesign completed(MeterDesign design) {
        using Column = MeterDesign::Column;
        design.columns = {{Column::Space, 0}, {Column::Bar, 1}, {Column::Space, 2}, {Column::Scale, 3}};
        design.peak = MeterDesign::Peak::Text;
        return design;
    }
};
