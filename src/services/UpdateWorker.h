#pragma once

#include <QObject>

#include <chrono>
#include <functional>

/// The one thread on which both updaters fetch, download and flash. It starts with its first job and ends with the
/// program, after the job in hand: a half-written firmware would leave the interface in its bootloader.
namespace UpdateWorker {

/// What the program waits, at its end, for a firmware that is being written. The upgrade's own waits all end well
/// within it.
inline constexpr std::chrono::minutes flashPatience{5};

/// Called in the GUI thread. The job gets an object of the worker thread, as the parent for work that outlasts it.
void post(std::function<void(QObject* parent)> job);

/// Ends the thread, in the GUI thread, before the log and the application go: the jobs that have not begun are
/// skipped, and the downloads in hand are given up, quietly and at once, and deleted; the job in hand is waited for,
/// up to flashPatience, after which the process ends without it. Nothing runs on the thread afterwards, until the
/// next post starts it again.
void stop();

} // namespace UpdateWorker
