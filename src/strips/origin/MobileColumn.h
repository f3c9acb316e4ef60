#pragma once

#include "StripGrid.h"

/// The heights that all strips of the Mobile page's input field share, so that their meters and dials line up.
namespace MobileColumn {

/// The meter's left edge and width are in hundredths of the strip's width.
inline void place(const StripGrid& grid, QWidget* meter, float meterLeft, float meterWidth, QWidget* dial) {
    const int meterHeight = int(57 * grid.v);
    StripGrid::place(meter, meterLeft * grid.u, grid.band, meterWidth * grid.u, meterHeight);
    StripGrid::place(dial, 0, grid.band + meterHeight + int(grid.v) + int(5 * grid.v), grid.width, 19 * grid.v);
}

} // namespace MobileColumn
