#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

/// A family of figures. Defining one at namespace scope, in a file of figures/, is all it takes to have it run.
struct Benchmark {
    using Script = void (*)();

    Benchmark(const char* name, Script script) : name(name), script(script) { all().append(this); }

    static QList<const Benchmark*>& all();

    const char* name;
    Script script;
};

namespace Measure {

/// Prints one figure as "name value unit".
void report(const QString& name, double value, const char* unit);

/// Prints a figure, its floor as "name_floor" and their ratio as "name_ratio".
void reportAgainstFloor(const QString& name, double value, double floor, const char* unit);

double percentile(QList<double> values, int percent);
inline double median(const QList<double>& values) {
    return percentile(values, 50);
}

/// Shows a window and waits until it is on the screen.
void show(QWidget& window);

/// Runs the event loop for a while.
void idle(int milliseconds);

/// Handles events until the condition holds. Unlike QTest::qWaitFor, it never sleeps while one is waiting.
void await(const std::function<bool()>& condition);

/// Runs the event loop for a while. Returns the share of one core, in per cent, that the process used meanwhile,
/// without the simulated interface's own thread.
double processorLoad(int milliseconds);

/// The median time, in milliseconds, of a step and of the repainting that it causes. The step is told its number.
double medianStepTime(int steps, const std::function<void(int)>& step);

/// A line of a process's status, such as "VmRSS", in units of 2^20 bytes.
double megabytes(qint64 processId, const QByteArray& field);

/// What this process's heap holds in use, in units of 2^20 bytes. Unlike the resident memory, it does not move as the
/// allocator takes pages from the system or gives them back.
double heapInUseMegabytes();

} // namespace Measure
