/*
 * Holds the three sets of proportions for source strips and turns them into pixel positions for a
 * given grid. The fader row is placed from the top of the source button, so a change to sourceRect
 * moves both. SourceStrip keeps a reference to its form, which is why the forms are static objects
 * that outlive the strips.
 */
#include "SourceForm.h"

// In each form the five meterWidths add up to 100, here 43 + 8 + 20 + 15 + 14.
const SourceForm SourceForm::narrow{.minimumWidth = 56,
                                    .cornerFactor = 0.06,
                                    .sourceMargin = 0,
                                    .hasButtonRow = false,
                                    .row = {.meterWidth = 34, .gap = 2, .faderWidth = 24, .height = 67, .reach = 3.9},
                                    .meterWidths = {43, 8, 20, 15, 14},
                                    .muteMargin = 7,
                                    .muteTop = 87};

const SourceForm SourceForm::wide{.minimumWidth = 67,
                                  .cornerFactor = 0.06,
                                  .sourceMargin = 0,
                                  .hasButtonRow = true,
                                  .row = {.meterWidth = 32, .gap = 3, .faderWidth = 22, .height = 62, .reach = 4},
                                  .meterWidths = {43, 8, 20, 15, 14},
                                  .muteMargin = 14,
                                  .muteTop = 88};

const SourceForm SourceForm::linkable{.minimumWidth = 80,
                                      .cornerFactor = 0.04,
                                      .sourceMargin = 12,
                                      .hasButtonRow = true,
                                      .row = {.meterWidth = 25, .gap = 2, .faderWidth = 18, .height = 62, .reach = 4},
                                      .meterWidths = {44, 6, 20, 16, 14},
                                      .muteMargin = 20.1,
                                      .muteTop = 88};

StripFace::Look SourceForm::look() const {
    return {.minimumSize = {minimumWidth, 220},
            .cornerFactor = cornerFactor,
            .band = {.closeSide = NameBand::fiftyPerCent}};
}

QRect SourceForm::sourceRect(const StripGrid& grid) const {
    // The margin is taken off both sides, then cut to whole pixels: linkable, with a width of 80
    // and u at 0.8, has a margin of 9.6, so x is 9 and the width 60.
    const float margin = sourceMargin * grid.u;
    return {int(margin), grid.band + int(2 * grid.v), int(float(grid.width) - 2 * margin), grid.band};
}

FaderRow SourceForm::faderRow(const StripGrid& grid) const {
    // The head counts from the top of the source button, so it has to cover that button's own
    // height. With a button row and v at 2.2 it is 24 + 2 * 6 = 36 pixels; without one, the fader
    // starts 4 v below the button.
    const int head = hasButtonRow ? int(11 * grid.v) + 2 * buttonUnit(grid) : grid.band + int(4 * grid.v);
    return FaderRow::centred(grid, sourceRect(grid).y() + head, row);
}

void SourceForm::placeMute(const StripGrid& grid, QWidget* mute) const {
    const double margin = muteMargin * grid.u;
    StripGrid::placeInProportion(mute, margin, muteTop * grid.v, grid.width - 2 * margin);
}
