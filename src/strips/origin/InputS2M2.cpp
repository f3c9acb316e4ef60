/*
 * Puts the compact strip's slider between two meters that are set independently of each other.
 * When values are sent, the mute goes before the gain. In the layout the mute button comes first,
 * because its right edge fixes where the rest begin.
 */
#include "InputS2M2.h"

#include "CaptionButton.h"
#include "HSliderS2M1.h"
#include "VolumeMeterS2M1.h"

InputS2M2::InputS2M2(QWidget* parent, const QString& name)
    : CompactStrip(parent, name, 40, "AUX"), mTopMeter(addControl<VolumeMeterS2M1>("volumeTop")),
      mBottomMeter(addControl<VolumeMeterS2M1>("volumeBottom")) {
    setObjectName("InputS2M2");
}

InputS2M2& InputS2M2::setTopVolumeMeter(int level) {
    mTopMeter->setValue(level);
    return *this;
}

InputS2M2& InputS2M2::setBottomVolumeMeter(int level) {
    mBottomMeter->setValue(level);
    return *this;
}

void InputS2M2::sendValues() {
    sendSwitch(muteButton());
    sendGain();
}

void InputS2M2::layOutControls(const StripGrid& grid) {
    const float v = grid.v;
    placeSwitch(muteButton(), grid, 31.25 * v, 37.5 * v);

    const double left = muteButton()->geometry().right() + 5 * grid.u;
    const double width = 70 * grid.u;
    // The three rows touch without a gap: 7.5 + 25 = 32.5, where the slider starts, and 32.5 + 35
    // = 67.5, where the lower meter starts.
    StripGrid::place(mTopMeter, left, 7.5 * v, width, 25 * v);
    StripGrid::place(slider(), left, 32.5 * v, width, 35 * v);
    StripGrid::place(mBottomMeter, left, 67.5 * v, width, 25 * v);
}
