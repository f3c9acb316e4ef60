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
    clearSide(Left);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterRightClear() {
    clearSide(Right);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterLeftSlip() {
    slipSide(Left);
    return *this;
}

OutputS1M2& OutputS1M2::setVolumeMeterRightSlip() {
    slipSide(Right);
    return *this;
}
