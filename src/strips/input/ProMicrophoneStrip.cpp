/*
 * Adds ANTI, SOLO and MUTE, the switches with AUTO and an optional selector to a microphone strip,
 * and places them around the meter and dial of the base class.
 */
#include "ProMicrophoneStrip.h"

#include "DialS1M5.h"
#include "PushButtonGroupS1M12.h"
#include "PushButtonGroupS1M3.h"
#include "PushButtonGroupS1M9.h"

// addSelector takes the name "widgetPushButtonGroup1", so the switches move to group 3 when a
// selector is shown.
ProMicrophoneStrip::ProMicrophoneStrip(QWidget* parent, const QString& name, Selector kind)
    : MicrophoneStrip(
          parent, name,
          {.stored = {"MIC", "48V", "ANTI", "SOLO", "MUTE", "GAIN"}, .sent = {"MIC", "48V", "GAIN", "MUTE", "ANTI"}},
          {.closeSide = NameBand::fiftyPerCent}),
      mAntiSoloMute(addButtons<PushButtonGroupS1M3>("widgetPushButtonGroup2")),
      mSwitches(addAutoButtons<PushButtonGroupS1M12>(kind == Selector::Shown ? "widgetPushButtonGroup3"
                                                                             : "widgetPushButtonGroup1")) {
    // Lowered beneath its siblings, the selector leaves them the clicks wherever they overlap.
    if (kind == Selector::Shown)
        addSelector<PushButtonGroupS1M9>({1, 1})->lower();
    dial()->raise();
}

void ProMicrophoneStrip::layOutControls(const StripGrid& grid) {
    layOutLevel(grid, 50);
    if (selector())
        StripGrid::placeInProportion(selector(), 48 * grid.u, grid.band + int(8 * grid.v), 38 * grid.u);
    StripGrid::placeInProportion(mSwitches, 38 * grid.u, 31 * grid.v, 60 * grid.u);
    // Margins of 20.1 units on both sides keep the group centred.
    StripGrid::placeInProportion(mAntiSoloMute, 20.1 * grid.u, 75.5 * grid.v, grid.width - 40.2 * grid.u);
}
