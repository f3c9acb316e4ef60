#pragma once

#include <QObject>

#include <functional>

/// The one thread on which both updaters fetch, download and flash. It starts with its first job and ends with the
/// application, after the job in hand: a half-written firmware would leave the interface unusable.
namespace UpdateWorker {

/// Called in the GUI thread. The job gets an object of the worker thread, as the parent for work that outlasts it.
void post(std::function<void(QObject* parent)> job);

} // namespace UpdateWorker
