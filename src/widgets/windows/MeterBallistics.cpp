/*
 * Moves a meter bar: it rises at once and falls 1 dB per 20 ms towards mTarget. Times passed in
 * should not run backwards, since advance() works on the difference to mLastFall.
 */
#include "MeterBallistics.h"

#include <algorithm>

MeterBallistics::MeterBallistics(int floorDb, bool holdsPeak) : mFloor(floorDb), mHoldsPeak(holdsPeak) {
    clear();
}

void MeterBallistics::feed(int tenths, int gainDb, qint64 now) {
    if (tenths > clipLevel)
        return;
    // The time gone by belongs to the old target, so that fall is settled first.
    advance(now);
    mTarget = admit(tenths, gainDb, now);
    mReading.level = std::max(mReading.level, mTarget);
    if (mHoldsPeak && mTarget >= mReading.peak) {
        mReading.peak = mTarget;
        mPeakEnd = now + peakHoldMs;
    }
}

void MeterBallistics::feedMark(int tenths, qint64 now) {
    if (tenths <= clipLevel)
        mReading.mark = admit(tenths, 0, now);
}

void MeterBallistics::slip(qint64 now) {
    advance(now);
    mTarget = mFloor;
    mReading.mark = mFloor;
}

void MeterBallistics::clear() {
    mTarget = mFloor;
    mReading = {.level = mFloor, .peak = mFloor, .mark = mFloor};
}

void MeterBallistics::advance(qint64 now) {
    const qint64 steps = (now - mLastFall) / fallMsPerDb;
    if (steps < mReading.level - mTarget) {
        mReading.level -= int(steps);
        // Keeps the remainder: after 50 ms the bar falls 2 dB and 10 ms count towards the next
        // step.
        mLastFall += steps * fallMsPerDb;
    } else {
        mReading.level = mTarget;
        mLastFall = now;
    }
    if (mHoldsPeak && now >= mPeakEnd)
        mReading.peak = mReading.level;
    if (now >= mClipEnd)
        mReading.clip = false;
}

bool MeterBallistics::isAtRest() const {
    return mReading.level == mTarget && mReading.peak <= mReading.level && !mReading.clip;
}

/// The level in whole dB within the bar's span. Lights the lamp if it lies above.
int MeterBallistics::admit(int tenths, int gainDb, qint64 now) {
    // Division truncates towards zero, hence the 9: -15 becomes -24 / 10 = -2. A gain of 3 then
    // makes 1, which lights the lamp and is clamped to 0.
    const qint64 source = tenths == clipLevel ? 1 : (qint64(tenths) - 9) / 10; // rounds down
    const qint64 gained = source + gainDb;
    if (gained > 0) {
        mReading.clip = true;
        mClipEnd = now + clipHoldMs;
    }
    return int(std::clamp<qint64>(gained, mFloor, 0));
}
