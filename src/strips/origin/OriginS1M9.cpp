/*
 * Sets a stepped fader between two meters with a mute button beneath. The constructor creates the
 * controls, showLevel() passes a level to the meter of its side, and layOutControls() places them.
 */
#include "OriginS1M9.h"

#include "FaderRow.h"
#include "PushButtonS1M7.h"
#include "VolumeMeterS1M1.h"
#include "VolumeMeterS1M6.h"

OriginS1M9::OriginS1M9(QWidget* parent, const QString& name) : StereoStrip(parent, name, {.minimumSize = {60, 220}}) {
    nameAfterClass();
    // Left comes first, because showLevel() indexes this pair by channel.
    mMeters = {addTextControl<VolumeMeterS1M6>("widgetLinkedMeterLeft"),
               addTextControl<VolumeMeterS1M1>("widgetLinkedMeterRight")};
    auto* mute = addTextControl<PushButtonS1M7>("widgetPushButtonGroup1");
    mute->setPushButtonWeightWidth(50);
    addLane({addFader("widgetLinkedVSlider", FaderScale::Stepped), mute});
}

void OriginS1M9::showLevel(Stereo::Channel side, int level) {
    mMeters[side]->setValue(level);
}

void OriginS1M9::layOutControls(const StripGrid& grid) {
    const FaderRow row{.left = int(4 * grid.u),
                       .top = grid.band + int(3 * grid.v),
                       .height = int(60 * grid.v),
                       .meterWidth = int(33 * grid.u),
                       .leftGap = int(3 * grid.u),
                       .faderWidth = int(24 * grid.u)};
    row.place(mMeters, mainLane().control);
    // Before truncation the row covers 3 to 63 v below the band, and the mute starts 12 v further
    // down, at 75 v.
    StripGrid::place(mainLane().buttons, 0, row.top + row.height + int(12 * grid.v), grid.width, 6 * grid.v);
}
