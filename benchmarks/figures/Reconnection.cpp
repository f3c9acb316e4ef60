#include "Benchmark.h"
#include "LiveConsole.h"

#include <QCoreApplication>

namespace {

const Benchmark reconnection("reconnection", [] {
    constexpr int reconnections = 200;
    constexpr int rounds = 4;
    constexpr int runningMs = 1000;

    LiveConsole console;
    const auto residentMegabytes = [] { return Measure::megabytes(QCoreApplication::applicationPid(), "VmRSS"); };
    Measure::idle(runningMs);
    const double residentBefore = residentMegabytes();
    // The resident figure moves as the allocator takes pages and gives them back; the heap in use does not. What
    // each reconnection left behind would show as the same growth in every round, and what is made once for all in
    // the first round alone.
    for (int round = 1; round <= rounds; ++round) {
        const double heapBefore = Measure::heapInUseMegabytes();
        for (int i = 0; i < reconnections / rounds; ++i) {
            console.reconnect();
            console.device().takeReceived(); // The simulation's record of commands is not the program's memory.
        }
        Measure::idle(runningMs);
        Measure::report(QString("reconnection.heap_growth_round_%1").arg(round),
                        Measure::heapInUseMegabytes() - heapBefore, "MB");
    }
    Measure::report("reconnection.growth", residentMegabytes() - residentBefore, "MB");
});

} // namespace
