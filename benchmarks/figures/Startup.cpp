#include "Benchmark.h"
#include "GlobalFont.h"
#include "LiveConsole.h"
#include "MainWindow_Base.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int starts = 7;
/// Long enough for the device to have reported its state, and for every meter to have moved.
constexpr int runningMs = 2000;

/// A program from the benchmarks' own folder, in a process of its own with the first-paint probe.
class TimedProcess {
public:
    explicit TimedProcess(const QString& program, const QStringList& arguments = {}) {
        const QString folder = QCoreApplication::applicationDirPath();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QCC_SIMULATE", "live");
        environment.insert("QT_PLUGIN_PATH", folder + "/../probes");
        environment.insert("QT_QPA_GENERIC_PLUGINS", "firstpaint");
        mProcess.setProcessEnvironment(environment);

        QElapsedTimer clock;
        clock.start();
        mProcess.start(folder + '/' + program, arguments);
        if (!mProcess.waitForReadyRead() || mProcess.readLine() != "painted\n")
            qFatal("%s painted no main window: %s", qPrintable(program), mProcess.readAllStandardError().constData());
        mFirstPaintMs = double(clock.nsecsElapsed()) / 1e6;
    }

    ~TimedProcess() {
        mProcess.kill();
        mProcess.waitForFinished();
    }

    double firstPaintMs() const { return mFirstPaintMs; }

    double peakMegabytesAfter(int milliseconds) {
        if (mProcess.waitForFinished(milliseconds))
            qFatal("%s has ended", qPrintable(mProcess.program()));
        return Measure::megabytes(mProcess.processId(), "VmHWM");
    }

private:
    QProcess mProcess;
    double mFirstPaintMs = 0;
};

QStringList floorArguments() {
    const LiveConsole console;
    return {GlobalFont::embeddedFiles().first(), QString::number(console.window().width()),
            QString::number(console.window().height()), QString::number(console.visibleBarCount())};
}

const Benchmark startup("startup", [] {
    const QStringList likeTheConsole = floorArguments();
    LiveConsole::resetUserData();
    {
        TimedProcess first("q-control-center");
        Measure::report("startup.without_workspace", first.firstPaintMs(), "ms");
        first.peakMegabytesAfter(runningMs); // Lets it write the workspace that the later starts open.
    }

    // In turns, so that whatever else the machine does weighs on both alike.
    QList<double> floorTimes;
    QList<double> times;
    for (int i = 0; i < starts; ++i) {
        floorTimes.append(TimedProcess("bench-floor", likeTheConsole).firstPaintMs());
        times.append(TimedProcess("q-control-center").firstPaintMs());
    }
    Measure::reportAgainstFloor("startup.first_paint", Measure::median(times), Measure::median(floorTimes), "ms");

    Measure::report("startup.peak_memory", TimedProcess("q-control-center").peakMegabytesAfter(runningMs), "MB");
    Measure::report("startup.peak_memory_floor",
                    TimedProcess("bench-floor", likeTheConsole).peakMegabytesAfter(runningMs), "MB");
});

} // namespace
