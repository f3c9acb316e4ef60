/*
 * Adds a set of controls at the given scale, then lays out its fader row with the buttons across
 * the full width below.
 */
#include "EasyFaderStrip.h"

#include "PushButtonS1M7.h"

EasyFaderStrip::EasyFaderStrip(QWidget* parent, const QString& name, FaderScale scale)
    : FaderStrip(parent, name, {.minimumSize = {60, 220}}) {
    addControls<PushButtonS1M7>(scale)->setPushButtonWeightWidth(50);
}

void EasyFaderStrip::layOutControls(const StripGrid& grid) {
    // The reach is cut to whole pixels once and used twice, so the space left above the row
    // matches it exactly: at 2.2 for grid.v it is 6.
    const int reach = int(3 * grid.v);
    const FaderRow row{.left = int(7 * grid.u),
                       .top = grid.band + int(5 * grid.v) + reach,
                       .height = int(55 * grid.v),
                       .reach = double(reach),
                       .meterWidth = int(30 * grid.u),
                       .leftGap = int(3 * grid.u),
                       .faderWidth = int(24 * grid.u),
                       .rightGap = int(2 * grid.u)};
    placeRow(row);
    StripGrid::place(mainLane().buttons, 0, row.top + row.height + int(12 * grid.v), grid.width, 6 * grid.v);
}
