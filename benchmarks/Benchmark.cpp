#include "Benchmark.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

QList<const Benchmark*>& Benchmark::all() {
    static QList<const Benchmark*> benchmarks;
    return benchmarks;
}

void Measure::report(const QString& name, double value, const char* unit) {
    std::printf("%s %s %s\n", qPrintable(name), qPrintable(QString::number(value, 'f', 2)), unit);
    std::fflush(stdout);
}

void Measure::show(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The window did not appear");
}

double Measure::processorLoad(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QElapsedTimer wallClock;
    wallClock.start();
    const std::clock_t start = std::clock();
    loop.exec();
    const double usedMs = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    return 100 * usedMs / double(wallClock.elapsed());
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
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
