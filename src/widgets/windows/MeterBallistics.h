#pragma once

#include <QtGlobal>

/// How one bar of a level meter moves. It follows the time it is told, in milliseconds, and needs no timer: a bar
/// that nobody looks at catches up when it is next advanced.
class MeterBallistics {
public:
    /// The level, in tenths of a dB, by which the device reports a clip. Anything higher is no level at all.
    static constexpr int clipLevel = 1;
    static constexpr int fallMsPerDb = 20;
    static constexpr int peakHoldMs = 2000;
    static constexpr int clipHoldMs = 5000;

    /// What the bar shows, in whole dB.
    struct Reading {
        int level = 0;
        int peak = 0;
        int mark = 0;
        bool clip = false;

        bool operator==(const Reading&) const = default;
    };

    MeterBallistics(int floorDb, bool holdsPeak);

    /// Takes a level in tenths of a dB, to be shown after a gain in whole dB.
    void feed(int tenths, int gainDb, qint64 now);
    /// Takes a second level, which stands beside the moving one as a mark.
    void feedMark(int tenths, qint64 now);
    /// Lets the bar fall away; peak and lamp run their time.
    void slip(qint64 now);
    void clear();
    void clearClip() { mReading.clip = false; }

    void advance(qint64 now);

    const Reading& reading() const { return mReading; }
    /// The last level given, in dB, which the bar shows or falls towards.
    int target() const { return mTarget; }
    /// Whether the passing of time alone changes nothing.
    bool isAtRest() const;

private:
    int admit(int tenths, int gainDb, qint64 now);

    int mFloor;
    bool mHoldsPeak;
    int mTarget = 0;
    Reading mReading;
    qint64 mLastFall = 0;
    qint64 mPeakEnd = 0;
    qint64 mClipEnd = 0;
};
