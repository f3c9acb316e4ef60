/*
 * Passes what one channel of a fader strip shows on to its meters. A level goes to one kind at a
 * time, the side meter or the joint one, while clearing and slipping reach both and pass over a
 * joint meter that is null.
 */
#include "StereoMeters.h"

#include "GainMeter.h"
#include "VolumeMeterS1M3.h"

using namespace Stereo;

void StereoMeters::showOnSide(Channel channel, int level, int gain) const {
    sides[channel]->setValue(level, gain);
}

// Needs a joint meter: unlike clear() and slip(), this does not test for null.
void StereoMeters::showOnJoint(Channel channel, int level, int gain) const {
    channel == LeftChannel ? joint->setValueLeft(level, gain) : joint->setValueRight(level, gain);
}

void StereoMeters::clear(Channel channel) const {
    sides[channel]->setMeterClear();
    if (joint)
        channel == LeftChannel ? joint->setMeterLeftClear() : joint->setMeterRightClear();
}

void StereoMeters::slip(Channel channel) const {
    sides[channel]->setMeterSlip();
    if (joint)
        channel == LeftChannel ? joint->setMeterLeftSlip() : joint->setMeterRightSlip();
}
