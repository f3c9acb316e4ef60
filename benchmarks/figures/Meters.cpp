/*
 * Compares the processor load of a wall of fed meters with that of as many bare bars, then checks
 * whether the meters' shared tick still runs once they are hidden or at rest.
 */
#include "BareBar.h"
#include "Benchmark.h"
#include "LevelFeed.h"
#include "MeterTick.h"
#include "VolumeMeterS1M1.h"

namespace {

constexpr int meterCount = 48;
constexpr int metersPerRow = 24;
constexpr QSize meterSize(40, 200);
constexpr int measuredMs = 4000;

/// A window full of meters that are being fed.
template <typename Meter>
class MeterWall : public QWidget {
public:
    // The feed member is initialised before this body runs, so the meters are already children and
    // appear with the window.
    MeterWall() { Measure::show(*this); }

    void stopFeeding() { mFeed.stop(); }

private:
    QList<Meter*> addMeters() {
        QList<Meter*> meters;
        for (int i = 0; i < meterCount; ++i) {
            meters.append(new Meter(this));
            // Meter 25 lands in column 1 of the second row, at (50, 220).
            meters.last()->setGeometry({QPoint(i % metersPerRow * 50, i / metersPerRow * 220), meterSize});
        }
        return meters;
    }

    // Destroyed before the QWidget base deletes the meters, so the timer cannot reach a deleted
    // one.
    LevelFeed mFeed{addMeters()};
};

double floorLoad() {
    const MeterWall<BareBar> wall;
    return Measure::processorLoad(measuredMs);
}

const Benchmark meters("meters", [] {
    const double floor = floorLoad();
    MeterWall<VolumeMeterS1M1> wall;
    Measure::reportAgainstFloor("meters.visible", Measure::processorLoad(measuredMs), floor, "%");

    wall.hide();
    Measure::report("meters.hidden", Measure::processorLoad(measuredMs / 4), "%");
    Measure::report("meters.hidden_timers", MeterTick::instance().isRunning(), "timers");

    Measure::show(wall);
    wall.stopFeeding();
    // Outlasts the peak hold, after which a meter without new values has had time to settle.
    Measure::idle(MeterBallistics::peakHoldMs + 200);
    Measure::report("meters.resting_timers", MeterTick::instance().isRunning(), "timers");
});

} // namespace
