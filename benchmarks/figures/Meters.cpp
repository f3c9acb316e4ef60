#include "BareBar.h"
#include "Benchmark.h"
#include "MeterTick.h"
#include "VolumeMeterS1M1.h"

#include <QTimer>

#include <cmath>

namespace {

constexpr int meterCount = 48;
constexpr int metersPerRow = 24;
constexpr QSize meterSize(40, 200);
constexpr int feedIntervalMs = 20;
constexpr int measuredMs = 4000;

/// A window full of meters, each fed its own swelling and ebbing level.
template <typename Meter>
class MeterWall : public QWidget {
public:
    MeterWall() {
        for (int i = 0; i < meterCount; ++i) {
            mMeters.append(new Meter(this));
            mMeters.last()->setGeometry({QPoint(i % metersPerRow * 50, i / metersPerRow * 220), meterSize});
        }
        mFeed.setTimerType(Qt::PreciseTimer);
        mFeed.callOnTimeout([this] { feed(); });
        mFeed.start(feedIntervalMs);
        Measure::show(*this);
    }

    void stopFeeding() { mFeed.stop(); }

private:
    void feed() {
        ++mFrame;
        for (int i = 0; i < meterCount; ++i)
            mMeters[i]->setValue(int(-250 + 150 * std::sin(mFrame * 0.11 + i) + 70 * std::sin(mFrame * 0.9 + 2 * i)));
    }

    QList<Meter*> mMeters;
    QTimer mFeed;
    int mFrame = 0;
};

double floorLoad() {
    const MeterWall<BareBar> wall;
    return Measure::processorLoad(measuredMs);
}

const Benchmark meters("meters", [] {
    const double floor = floorLoad();
    MeterWall<VolumeMeterS1M1> wall;
    const double load = Measure::processorLoad(measuredMs);
    Measure::report("meters.floor", floor, "%");
    Measure::report("meters.visible", load, "%");
    Measure::report("meters.ratio", load / floor, "x");

    wall.hide();
    Measure::report("meters.hidden", Measure::processorLoad(measuredMs / 4), "%");
    Measure::report("meters.hidden_timers", MeterTick::instance().isRunning(), "timers");

    Measure::show(wall);
    wall.stopFeeding();
    Measure::processorLoad(MeterBallistics::peakHoldMs + 200);
    Measure::report("meters.resting_timers", MeterTick::instance().isRunning(), "timers");
});

} // namespace
