#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

class LevelMeter;

/// The one timer of all level meters. It runs only while a visible meter moves, and it moves them all in one go,
/// so that a window is repainted once a tick however many levels arrive in between.
class MeterTick {
public:
    static MeterTick& instance();

    /// The meters' time in milliseconds.
    qint64 now() const { return mClock.elapsed(); }
    bool isRunning() const { return mTimer.isActive(); }

    /// Moves the meter on every tick until it has come to rest or is removed.
    void add(LevelMeter* meter);
    void remove(LevelMeter* meter);

private:
    MeterTick();
    void tick();

    QElapsedTimer mClock;
    QTimer mTimer;
    QList<LevelMeter*> mMoving;
};
