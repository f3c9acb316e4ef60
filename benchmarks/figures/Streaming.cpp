/*
 * Measures what streaming costs in two ways: the processor load of the whole console, shown and
 * closed, against a window of bare bars, and the rate at which frames reach the widgets. For the
 * rate, a second thread injects prepared frames while this one runs the event loop until a final
 * gain shows.
 */
#include "BareConsole.h"
#include "Benchmark.h"
#include "LevelFeed.h"
#include "LiveConsole.h"
#include "MainWindow_Base.h"
#include "Q91LivePage.h"
#include "ValueControl.h"

#include <QElapsedTimer>

#include <algorithm>
#include <thread>

namespace {

constexpr int settlingMs = 500;
constexpr int measuredMs = 5000;

double settledLoad() {
    Measure::idle(settlingMs);
    return Measure::processorLoad(measuredMs);
}

double floorLoad(QSize size, int barCount) {
    BareConsole window(size, barCount);
    // Declared after the window, so the feed's timer is gone before the bars it writes to.
    const LevelFeed feed(window.bars());
    Measure::show(window);
    return settledLoad();
}

const Benchmark load("load", [] {
    auto console = std::make_unique<LiveConsole>();
    const QSize size = console->window().size();
    // Must be counted before the window closes, since only meters with a visible region count.
    const int barCount = console->visibleBarCount();
    const double visible = settledLoad();
    console->window().close();
    const double hidden = settledLoad();
    // Ends the console first, so that its work does not weigh on the floor.
    console.reset();

    const double floor = floorLoad(size, barCount);
    Measure::report("load.bars", barCount, "bars");
    Measure::reportAgainstFloor("load.visible", visible, floor, "%");
    Measure::reportAgainstFloor("load.hidden", hidden, floor, "%");
});

/// Worked out beforehand, so that the simulation need not while the clock runs.
SimulatedFrames roundsOfMeters(int rounds) {
    constexpr double roundsPerSecond = 50;
    const auto firmware = SimulatedFirmware::create({.mode = SimulationSetup::Live});
    SimulatedFrames frames;
    for (int round = 0; round < rounds; ++round) {
        // Each round is a fiftieth of a second further on: round 25 asks for the meters at 0.5 s.
        const SimulatedFrames meters = firmware->meters(round / roundsPerSecond);
        frames.insert(frames.end(), meters.begin(), meters.end());
    }
    return frames;
}

const Benchmark frames("frames", [] {
    constexpr quint16 firstInputGain = 0x2104;
    constexpr int lastGain = 61;

    const LiveConsole console;
    // Otherwise the device's own frames would mix with the flood and take part of the measured
    // time.
    console.device().setStreaming(false);
    const SimulatedFrames flood = roundsOfMeters(10'000);
    const auto controls = console.page().in1.findChildren<ValueControl*>();
    // Serves as an end mark only as long as no control of this input shows 61 beforehand.
    const auto showsLastGain = [](const ValueControl* control) { return control->value() == lastGain; };

    // Frames keep their order, so all have arrived once the gain that follows them shows on its dial.
    QElapsedTimer clock;
    clock.start();
    // Joins on destruction, and being declared last it does so before the console and the frames
    // it refers to are gone.
    const std::jthread device([&] {
        for (const SimulatedFrame frame : flood)
            console.device().injectFrame(frame.id, frame.value);
        console.device().turnKnob(firstInputGain, lastGain);
    });
    Measure::await([&] { return std::any_of(controls.begin(), controls.end(), showsLastGain); });
    // Frames per second from nanoseconds: 500,000 frames in two seconds would give 250,000.
    Measure::report("frames.to_widgets", 1e9 * double(flood.size()) / double(clock.nsecsElapsed()), "1/s");
});

} // namespace
