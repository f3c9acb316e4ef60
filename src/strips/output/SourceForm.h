#pragma once

#include "FaderRow.h"
#include "StripFace.h"

#include <array>

/// The proportions of an output or loopback strip, in hundredths of its width and height.
struct SourceForm {
    int minimumWidth;
    double cornerFactor;
    /// The space on either side of the source button.
    float sourceMargin;
    /// Whether there is room for one more button between the source and the fader.
    bool hasButtonRow;
    FaderRow::Shares row;
    /// The parts of a meter; see GainMeter.
    std::array<int, 5> meterWidths;
    double muteMargin;
    float muteTop;

    static const SourceForm narrow;
    static const SourceForm wide;
    static const SourceForm linkable;

    StripFace::Look look() const;
    QRect sourceRect(const StripGrid& grid) const;
    FaderRow faderRow(const StripGrid& grid) const;
    void placeMute(const StripGrid& grid, QWidget* mute) const;

    /// Half of what a further button row takes, in pixels.
    static int buttonUnit(const StripGrid& grid) { return int(3.1 * grid.v); }
};
