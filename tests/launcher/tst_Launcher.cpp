#include "Program.h"
#include "TestMain.h"
#include "WatchedHid.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>

namespace {

void startProgram(QProcess& process, const QTemporaryDir& settingsFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsFolder.path());
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/q-control-center", QStringList());
}

} // namespace

class tst_Launcher : public QObject {
    Q_OBJECT

private slots:
    void aSecondProcessLeavesWithoutATrace() {
        const QTemporaryDir firstSettings;
        QProcess first;
        startProgram(first, firstSettings);
        const auto endFirst = qScopeGuard([&] {
            first.kill();
            first.waitForFinished();
        });
        QCC_AWAIT(!QDir(firstSettings.path()).isEmpty());

        const QTemporaryDir secondSettings;
        QProcess second;
        startProgram(second, secondSettings);
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QDir(secondSettings.path()).isEmpty());
        QCOMPARE(first.state(), QProcess::Running);
    }

    void aSecondProcessThatIsNotAnsweredSaysSo() {
        const QTemporaryDir firstSettings;
        QProcess first;
        startProgram(first, firstSettings);
        QCC_AWAIT(!QDir(firstSettings.path()).isEmpty());
        // Alive and holding the guard, but deaf.
        kill(pid_t(first.processId()), SIGSTOP);
        const QTemporaryDir secondSettings;
        QProcess second;
        startProgram(second, secondSettings);
        const auto endBoth = qScopeGuard([&] {
            for (QProcess* process : {&first, &second}) {
                process->kill();
                process->waitForFinished();
            }
        });

        QByteArray said;
        QCC_AWAIT((said += second.readAllStandardError()).contains("does not answer"));
        QVERIFY(!second.waitForFinished(1000));
        QVERIFY(QDir(secondSettings.path()).isEmpty());
    }

    void quittingClosesTheDeviceBeforeTheLibrary() {
        const auto platform = WatchedHid::install();
        {
            Launcher launcher;
            launcher.connector().registerModel("Q91", [](DeviceConnector* parent) {
                auto* window = new BareMainWindow(parent);
                connect(window, &MainWindow_Base::attributeChanged, [] { QCoreApplication::exit(7); });
                return window;
            });
            QCOMPARE(launcher.run(), 7);
            QVERIFY(platform->device().isOpen());
        }
        QCOMPARE(platform->deviceWasOpenAtExit, false);
    }

    void quittingDuringTheUpdateCheckIsNotForgotten() {
        Program program({.pluggedIn = false});
        program.server().setConduct(SimulatedUpdateServer::Conduct::Stalls);
        QTimer::singleShot(1, [] { QCoreApplication::exit(7); });
        QCOMPARE(program.launcher->run(), 7);
    }
};

QCC_TEST_MAIN(tst_Launcher)
#include "tst_Launcher.moc"
