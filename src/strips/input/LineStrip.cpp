/*
 * Builds a stereo meter and a stepped dial, and sizes them from the proportions that a subclass
 * passes in. The constructor makes no buttons: the subclass calls addFoot() in its own
 * constructor, once the dial exists for the lane to use. The meter setters forward to one channel
 * each and return the strip, so calls can be chained.
 */
#include "LineStrip.h"

#include "DialS1M6.h"
#include "VolumeMeterS1M2.h"

LineStrip::LineStrip(QWidget* parent, const QString& name, const Layout& layout)
    : InputStrip(parent, name, {.minimumSize = {51, 220}, .cornerFactor = 0.06},
                 {.stored = {"ANTI", "SOLO", "MUTE", "GAIN"}, .sent = {"GAIN", "MUTE", "ANTI"}}),
      mLayout(layout), mMeter(addTextControl<VolumeMeterS1M2>("widgetVolumeMeter")), mDial(addDial<DialS1M6>()) {
    // Makes a surrounding layout disregard the size hint, so the strip takes whatever room it is
    // given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mMeter->setWidthRatio(5, 10, 20, 26);
    mMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
    mMeter->setScaleLineHidden(true);
    mDial->showInfinitesimal(true);
}

LineStrip& LineStrip::setGainRange(int top, int upper, int lower, int bottom) {
    mDial->setRange(top, upper, lower, bottom);
    return *this;
}

LineStrip& LineStrip::setVolumeMeterLeft(int level) {
    mMeter->setValueLeft(level);
    return *this;
}

LineStrip& LineStrip::setVolumeMeterRight(int level) {
    mMeter->setValueRight(level);
    return *this;
}

LineStrip& LineStrip::setVolumeMeterLeftClear() {
    mMeter->setMeterLeftClear();
    return *this;
}

LineStrip& LineStrip::setVolumeMeterRightClear() {
    mMeter->setMeterRightClear();
    return *this;
}

LineStrip& LineStrip::setVolumeMeterLeftSlip() {
    mMeter->setMeterLeftSlip();
    return *this;
}

LineStrip& LineStrip::setVolumeMeterRightSlip() {
    mMeter->setMeterRightSlip();
    return *this;
}

void LineStrip::layOutControls(const StripGrid& grid) {
    // Truncated once and used for both controls, so that the dial starts exactly below the meter.
    // With a height of 57 and grid.v at 2.3, the meter is 131 high and the dial begins 133 below
    // the band, after a gap of 2.
    const int meterHeight = int(mLayout.meterHeight * grid.v);
    StripGrid::place(mMeter, 15 * grid.u, grid.band, mLayout.meterWidth * grid.u, meterHeight);
    StripGrid::place(mDial, 0, grid.band + meterHeight + int(grid.v), grid.width, 19 * grid.v);
    StripGrid::placeInProportion(mFoot, 2.5 * grid.u, mLayout.buttonsTop * grid.v, grid.width - 5.0 * grid.u);
}
