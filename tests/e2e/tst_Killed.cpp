#include "Children.h"
#include "HeldMouse.h"
#include "Launcher.h"
#include "MainWindow_Base.h"
#include "Sandbox.h"
#include "SettingsStore.h"
#include "ValueControl.h"
#include "WorkspaceSubject.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <csignal>

#include <utime.h>

using namespace std::chrono_literals;

// This test starts its own executable as the program, with a hand on one fader, and has it killed.

namespace {

constexpr char handVariable[] = "QCC_TEST_HAND";
constexpr char strip[] = "Mixer_AUX";
constexpr char key[] = "MixA_GAIN";

constexpr auto mostLost = 250ms;
constexpr int patienceMs = 120'000;

QString storedGain(const QString& path) {
    return WorkspaceFile::read(path).value_or(WorkspaceContent()).value(strip).value(key).toString();
}

/// Tells the test a fader's value, before anything else can happen.
void tell(float gain) {
    QTextStream(stdout) << gain << Qt::endl;
}

/// Drags the fader down and up without end, and tells the value at which it found it and each one that it reaches.
class Hand : public QObject {
public:
    explicit Hand(ValueControl& fader) : mMouse(fader) {
        tell(fader.value());
        connect(&fader, &ValueControl::valueChanged, this, tell);
        mMoves.callOnTimeout([this] { move(); });
        mMoves.start(5ms);
    }

    /// The worst moment is when the first step after a pause is as old as a change may get. A busy computer can
    /// miss any deadline, so the program is left alive until it has met this one.
    void killWhenAStepIsDue() {
        WorkspaceStore& store = *WorkspaceSubject::mInstance.store();
        store.flush();
        const QString before = store.value(strip, key).toString();
        for (int step = 0; step < travel && store.value(strip, key).toString() == before; ++step)
            move();
        QTimer::singleShot(mostLost, Qt::PreciseTimer, this, [this, before, path = store.fileName()] {
            QFile file(path);
            const QString text = file.open(QIODevice::ReadOnly) ? file.readAll() : QString();
            if (!text.section(strip + QString("]"), 1).section('[', 0, 0).contains(QString("%1=%2\n").arg(key, before)))
                std::raise(SIGKILL);
            killWhenAStepIsDue();
        });
    }

private:
    static constexpr int travel = 80;

    void move() { mMouse.moveTo(travel - std::abs(++mStep % (2 * travel) - travel)); }

    HeldMouse mMouse;
    QTimer mMoves;
    int mStep = 0;
};

int runProgram(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    Launcher::prepareProcess();
    Launcher launcher;
    std::optional<Hand> hand;
    QTimer watch;
    watch.callOnTimeout([&] {
        const QWidget* window = launcher.connector().mainWindow();
        if (!window || !window->isVisible() || QApplication::activeModalWidget())
            return;
        watch.stop();
        const QWidget* page = Children::named(*window, "PageProf");
        hand.emplace(*Children::named<ValueControl>(*Children::named(*page, strip), "widgetLinkedVSlider"));
        if (qgetenv(handVariable) == "kills")
            hand->killWhenAStepIsDue();
    });
    watch.start(10ms);
    return launcher.run();
}

QStringList keysOf(const QString& path) {
    QStringList keys;
    const WorkspaceContent content = WorkspaceFile::read(path).value_or(WorkspaceContent());
    for (const auto& [group, values] : content.asKeyValueRange()) {
        for (const QString& name : values.keys())
            keys.append(group + '/' + name);
    }
    return keys;
}

} // namespace

class tst_Killed : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The simulated server's firmware offer would stand in front of the fader.
        SettingsStore::setValue("AutoCheckForUpdates", false);
        SettingsStore::setValue("ScaleFactor", 1);
        SettingsStore::sync();
    }

    void aKillLosesAQuarterOfASecondAtMost() {
        start("kills");
        QVERIFY2(mProgram.waitForFinished(patienceMs), "No step reached the file in time");
        QCOMPARE(mProgram.exitCode(), SIGKILL);
        QStringList gains = told();
        const QString path = onlyWorkspace();
        const QStringList keys = keysOf(path);
        QVERIFY(keys.contains("ConfigFileHeader/DeviceName") && keys.contains("Output_OTGOUT/Output_OTGOUT"));

        // The next starts are killed wherever they happen to be.
        for (const int steps : {25, 60}) {
            const QString left = storedGain(path);
            QVERIFY2(gains.contains(left), qPrintable(left));
            start("drags");
            for (gains.clear(); gains.size() < steps; gains += told())
                QVERIFY(mProgram.waitForReadyRead(patienceMs));
            mProgram.kill();
            QVERIFY(mProgram.waitForFinished(patienceMs));
            gains += told();

            QCOMPARE(gains.first(), left);
            QCOMPARE(onlyWorkspace(), path);
            const QStringList now = keysOf(path);
            for (const QString& each : keys)
                QVERIFY2(now.contains(each), qPrintable(each));
        }
    }

    /// Files are written through scratch files beside them, so a kill leaves no folder elsewhere, and a start removes
    /// none of a name like ours: it may be the user's, or another process's that is alive.
    void aStartLeavesFoldersNamedLikeItsOwn() {
        const QDir temporary = QDir::temp();
        const QString pattern = QCoreApplication::applicationName() + "-??????";
        const QString planted = QCoreApplication::applicationName() + "-backup";
        QVERIFY(temporary.mkdir(planted));
        const utimbuf then{.actime = time(nullptr) - 120, .modtime = time(nullptr) - 120};
        QCOMPARE(utime(QFile::encodeName(temporary.filePath(planted)).constData(), &then), 0);
        const QStringList before = temporary.entryList({pattern}, QDir::Dirs);

        start("drags");
        QVERIFY(mProgram.waitForReadyRead(patienceMs));
        mProgram.kill();
        QVERIFY(mProgram.waitForFinished(patienceMs));
        QCOMPARE(temporary.entryList({pattern}, QDir::Dirs), before);
        QVERIFY(temporary.rmdir(planted));
    }

private:
    void start(const char* hand) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(handVariable, hand);
        mProgram.setProcessEnvironment(environment);
        mProgram.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProgram.start(QCoreApplication::applicationFilePath(), QStringList());
    }

    QStringList told() { return QString(mProgram.readAll()).split('\n', Qt::SkipEmptyParts); }

    /// Empty unless there is exactly one.
    static QString onlyWorkspace() {
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace/Q91/Prof");
        const QStringList files = folder.entryList({"*.ini"});
        return files.size() == 1 ? folder.filePath(files.first()) : QString();
    }

    QProcess mProgram;
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(handVariable))
        return runProgram(argc, argv);
    const Sandbox sandbox(argc, argv);
    tst_Killed test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Killed.moc"
