/*
 * Builds a stereo strip from one meter with two sides and a dial with its mute buttons. The meter
 * and dial are placed by MobileColumn, which keeps them level with those of the microphone strips.
 */
#include "OriginS1M12.h"

#include "DialS1M6.h"
#include "MobileColumn.h"
#include "PushButtonGroupS1M4.h"
#include "VolumeMeterS1M2.h"

OriginS1M12::OriginS1M12(QWidget* parent, const QString& name)
    : StereoStrip(parent, name, {.minimumSize = {67, 220}, .cornerFactor = 0.06}),
      mMeter(addTextControl<VolumeMeterS1M2>("widgetVolumeMeter")) {
    nameAfterClass();
    mMeter->setWidthRatio(9, 10, 18, 22);
    mMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
    mMeter->setScaleLineHidden(true);

    auto* dial = addTextControl<DialS1M6>("widgetDial");
    dial->showInfinitesimal(true);
    // The layout needs this lane, since mainLane() takes the first in the list.
    addLane({dial, addTextControl<PushButtonGroupS1M4>("widgetPushButtonGroup2")});
}

void OriginS1M12::showLevel(Stereo::Channel side, int level) {
    if (side == Stereo::LeftChannel)
        mMeter->setValueLeft(level);
    else
        mMeter->setValueRight(level);
}

void OriginS1M12::layOutControls(const StripGrid& grid) {
    MobileColumn::place(grid, mMeter, 16, 68, mainLane().control);
    // In a strip 200 wide, u is 2: the buttons start at 30 and are 144 wide.
    StripGrid::placeInProportion(mainLane().buttons, 15 * grid.u, 87 * grid.v, grid.width - 28.0 * grid.u);
}
