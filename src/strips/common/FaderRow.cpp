/*
 * Turns a strip's proportional shares into whole-pixel places for a fader between two meters, then
 * applies them to the widgets.
 */
#include "FaderRow.h"

FaderRow FaderRow::centred(const StripGrid& grid, int top, const Shares& shares) {
    const int meterWidth = int(shares.meterWidth * grid.u);
    const int gap = int(shares.gap * grid.u);
    const int faderWidth = int(shares.faderWidth * grid.u);
    // Centring uses the truncated widths, so the margins differ by a pixel at most: width 100,
    // meters 10, gaps 5 and fader 30 give left = (100 - 30 - 30) / 2 = 20.
    return {.left = (grid.width - faderWidth - 2 * (meterWidth + gap)) / 2,
            .top = top,
            .height = int(shares.height * grid.v),
            .reach = shares.reach * grid.v,
            .meterWidth = meterWidth,
            .leftGap = gap,
            .faderWidth = faderWidth,
            .rightGap = gap};
}

void FaderRow::placeFader(QWidget* fader, int x) const {
    // Adding the reach to the height too keeps the fader's bottom level with the meters'.
    StripGrid::place(fader, x, top - reach, faderWidth, height + reach);
}

void FaderRow::place(QWidget* leftMeter, QWidget* fader, QWidget* rightMeter) const {
    const int faderLeft = left + meterWidth + leftGap;
    leftMeter->setGeometry(left, top, meterWidth, height);
    placeFader(fader, faderLeft);
    rightMeter->setGeometry(faderLeft + faderWidth + rightGap, top, meterWidth, height);
}
