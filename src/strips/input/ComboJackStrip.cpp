/*
 * Gives the microphone strip its key lists, two button groups and a selector, then places them on
 * the grid. The key names must match the buttons' names, since InputStrip finds a control by its
 * key.
 */
#include "ComboJackStrip.h"

#include "HSliderS1M1.h"
#include "PushButtonGroupS1M13.h"
#include "PushButtonGroupS1M14.h"
#include "PushButtonGroupS1M15.h"

ComboJackStrip::ComboJackStrip(QWidget* parent, const QString& name)
    : MicrophoneStrip(parent, name,
                      {.stored = {"MIC", "INST", "48V", "SOLO", "MUTE", "ANTI", "GAIN"},
                       .sent = {"MIC", "48V", "INST", "GAIN", "MUTE", "ANTI"},
                       .unechoed = {"INST"}}),
      mSwitches(addButtons<PushButtonGroupS1M13>("widgetPushButtonGroup3")),
      mFoot(addAutoButtons<PushButtonGroupS1M15>("widgetPushButtonGroup2")) {
    mSwitches->setMinimumSize(19, 59);
    // Puts the group beneath its siblings, so that a control overlapping it stays visible and
    // clickable.
    mSwitches->lower();
    mFoot->setMinimumSize(8, 5);
    addSelector<PushButtonGroupS1M14>({10, 6});
    addBalance()->hide();
}

void ComboJackStrip::layOutControls(const StripGrid& grid) {
    layOutLevel(grid, 57);
    StripGrid::placeInProportion(selector(), 50 * grid.u, grid.band + int(3 * grid.v), 38 * grid.u);
    StripGrid::placeInProportion(mSwitches, 50 * grid.u, 22 * grid.v, 38 * grid.u);
    // Taking off twice the left offset leaves the same margin on the right.
    StripGrid::placeInProportion(mFoot, 9.5 * grid.u, 82.4 * grid.v, grid.width - 19.0 * grid.u);
}
