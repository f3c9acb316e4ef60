#include "Benchmark.h"
#include "LiveConsole.h"

#include <QCoreApplication>

namespace {

const Benchmark reconnection("reconnection", [] {
    constexpr int reconnections = 200;
    constexpr int runningMs = 1000;

    LiveConsole console;
    const auto residentMegabytes = [] {
        Measure::idle(runningMs);
        return Measure::megabytes(QCoreApplication::applicationPid(), "VmRSS");
    };
    const double before = residentMegabytes();
    for (int i = 0; i < reconnections; ++i) {
        console.reconnect();
        console.device().takeReceived(); // The simulation's record of commands is not the program's memory.
    }
    Measure::report("reconnection.growth", residentMegabytes() - before, "MB");
});

} // namespace
