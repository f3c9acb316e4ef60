/*
 * Passes gain and lock calls to the main lane and meter calls to one side of the meters, so that
 * left and right can be cleared or slipped separately. Every setter returns the strip for
 * chaining.
 */
#include "OutputS1M2.h"

OutputS1M2& OutputS1M2::setGain(float gain) {
    mainLane().showGain(gain);
    return *this;
}

OutputS1M2& OutputS1M2::setGainLock(bool lock) {
    mainLane().control->setEnabled(!lock);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterLeftClear() {
    meters().clear(Stereo::LeftChannel);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterRightClear() {
    meters().clear(Stereo::RightChannel);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterLeftSlip() {
    meters().slip(Stereo::LeftChannel);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterRightSlip() {
    meters().slip(Stereo::RightChannel);
    return *this;
}
