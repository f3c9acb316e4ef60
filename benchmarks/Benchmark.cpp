/*
 * Keeps the register of benchmarks and supplies the tools their scripts measure with: printed
 * figures, waits that run the event loop, and processor time and memory as Linux and glibc report
 * them. The waits go on handling timers and repaints, so the program under test works normally
 * meanwhile. A window or condition that does not come in time ends the process through qFatal, so
 * no figure is printed for a state that was not reached.
 */
#include "Benchmark.h"

#include "simulated/SimulatedInterface.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <malloc.h>

using namespace std::chrono_literals;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What the process has used so far, less the thread of the simulated interface.
double ownProcessorMs() {
    // std::clock() adds up the processor time of all threads, which is why the simulation's share
    // has to be taken off below. The first number in schedstat is a thread's running time in
    // nanoseconds.
    double used = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    for (const QFileInfo& thread : QDir("/proc/self/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (contentOf(thread.filePath() + "/comm").trimmed() == SimulatedInterface::threadName)
            used -= contentOf(thread.filePath() + "/schedstat").split(' ').first().toDouble() / 1e6;
    }
    return used;
}

} // namespace

QList<const Benchmark*>& Benchmark::all() {
    // Created on the first call, so benchmarks defined at namespace scope in other source files
    // can register in whatever order their constructors run.
    static QList<const Benchmark*> benchmarks;
    return benchmarks;
}

void Measure::report(const QString& name, double value, const char* unit) {
    std::printf("%s %s %s\n", qPrintable(name), qPrintable(QString::number(value, 'f', 2)), unit);
    std::fflush(stdout);
}

void Measure::reportAgainstFloor(const QString& name, double value, double floor, const char* unit) {
    report(name, value, unit);
    report(name + "_floor", floor, unit);
    report(name + "_ratio", value / floor, "x");
}

double Measure::percentile(QList<double> values, int percent) {
    std::sort(values.begin(), values.end());
    // With 2000 values, 99 per cent picks index 1980; with 40 values, the median is index 20, the
    // upper of the two middle ones. The list must not be empty, and percent must stay below 100.
    return values[values.size() * percent / 100];
}

void Measure::show(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The window did not appear");
}

void Measure::idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Measure::await(const std::function<bool()>& condition) {
    const QDeadlineTimer patience(120s);
    QTimer lookAgain; // The condition may come true in another thread.
    lookAgain.start(50ms);
    while (!condition()) {
        if (patience.hasExpired())
            qFatal("The program did not get there");
        // Blocks until an event arrives. The 50 ms timer guarantees one, so the condition and the
        // deadline are both looked at regularly.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions pending, so a condition that waits for an
        // object to go after deleteLater() needs this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double Measure::processorLoad(int milliseconds) {
    const double before = ownProcessorMs();
    QElapsedTimer wallClock;
    wallClock.start();
    idle(milliseconds);
    const auto elapsed = double(wallClock.elapsed());
    // Divides by the time that really passed, not the time asked for: 200 ms of processor time in
    // 4000 ms gives 5. Several busy threads can bring it above 100.
    return 100 * (ownProcessorMs() - before) / elapsed;
}

double Measure::medianStepTime(int steps, const std::function<void(int)>& step) {
    // A chart takes several rounds of the event loop to lay out, to collect its changes and to paint.
    constexpr int rounds = 4;
    QList<double> times;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        for (int round = 0; round < rounds; ++round)
            QCoreApplication::processEvents();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

double Measure::megabytes(qint64 processId, const QByteArray& field) {
    for (const QByteArray& line : contentOf(QString("/proc/%1/status").arg(processId)).split('\n')) {
        // The colon keeps a field from matching a longer name that begins alike. A line "VmRSS:
        // 2048 kB" yields 2.
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    qFatal("The process has no %s", field.constData());
}

double Measure::heapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both numbers are needed.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}
