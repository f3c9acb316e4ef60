/*
 * Advances all moving meters from one shared timer, which starts when a meter is added and stops
 * when the list runs empty.
 */
#include "MeterTick.h"

#include "LevelMeter.h"

MeterTick& MeterTick::instance() {
    static MeterTick tick;
    return tick;
}

MeterTick::MeterTick() {
    mClock.start();
    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(MeterBallistics::fallMsPerDb);
    mTimer.callOnTimeout([this] { tick(); });
}

void MeterTick::add(LevelMeter* meter) {
    if (!mMoving.contains(meter))
        mMoving.append(meter);
    if (!mTimer.isActive())
        mTimer.start();
}

void MeterTick::remove(LevelMeter* meter) {
    if (mMoving.removeOne(meter) && mMoving.isEmpty())
        mTimer.stop();
}

void MeterTick::tick() {
    // One time serves the whole round, and a meter whose advance() returns false is dropped.
    mMoving.removeIf([time = now()](LevelMeter* meter) { return !meter->advance(time); });
    if (mMoving.isEmpty())
        mTimer.stop();
}
