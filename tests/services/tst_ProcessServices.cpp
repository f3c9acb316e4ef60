#include "AppSettingsSubject.h"
#include "AutoStartManager.h"
#include "DebugManager.h"
#include "GlobalFont.h"
#include "LoginItems.h"
#include "Platform.h"
#include "Sandbox.h"
#include "SingleInstanceManager.h"
#include "TrayIcon.h"
#include "WorkspaceSubject.h"

#include <QCloseEvent>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {

constexpr int patienceMs = 60000;

/// Like the program's own windows, it refuses to close.
class Window : public QWidget {
protected:
    void showEvent(QShowEvent*) override { qInfo("shown"); }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

void logFromTwoThreads() {
    qDebug("one");
    qInfo("two");
    std::thread([] { qWarning("三"); }).join();
    qCritical("100%%s");
    QCoreApplication::processEvents();
    qInfo().noquote() << DebugManager::mConsole->isVisible()
                      << DebugManager::mConsole->toPlainText().split('\n').join('+');
}

void editAndQuit(QWidget& window) {
    WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
    workspaces.assignWorkspace("Q91", "Pages", "Q91_Prof_");
    workspaces.modifyWorkspace("Gig", WorkspaceSubject::EditDirectly);
    workspaces.store()->setValue("Input", "GAIN", GlobalFont::getSuitablePixelSize(window.font(), 0));
    window.show();
    SingleInstanceManager::instance().trayIcon().contextMenu()->actions().last()->trigger();
}

/// What this executable does when the test starts it again.
int runProgram(int argc, char* argv[]) {
    const QString task = argv[2];
    const QApplication application(argc, argv);
    DebugManager::installMessageHandler();
    if (task == "log") {
        logFromTwoThreads();
        return 0;
    }

    Window window;
    SingleInstanceManager::instance().check();
    SingleInstanceManager::instance().setConnector(&window);
    qInfo("running");
    if (task == "edit")
        QTimer::singleShot(0, &window, [&window] { editAndQuit(window); });
    return QApplication::exec();
}

class Program : public QProcess {
public:
    explicit Program(const QString& task = "idle") {
        setReadChannel(StandardError);
        start(QCoreApplication::applicationFilePath(), {"--program", task});
    }

    ~Program() override {
        kill();
        waitForFinished(patienceMs);
    }

    bool says(const QByteArray& text) {
        while (!(mOutput += readAll()).contains(text)) {
            if (!waitForReadyRead(patienceMs))
                return false;
        }
        return true;
    }

    bool endsWell() {
        waitForFinished(patienceMs);
        return state() == NotRunning && exitStatus() == NormalExit && exitCode() == 0;
    }

private:
    QByteArray mOutput;
};

QStringList textsOf(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class ProcessServicesTest : public QObject {
    Q_OBJECT

private slots:
    void logsToBothPlaces();
    void secondStartRaisesTheFirstEvenAfterACrash();
    void quitEntryEndsTheProgramWithItsEditsWritten();
    void trayRaisesTheMainWindowOrElseTheConnector();
    void startsAtLogIn();
};

void ProcessServicesTest::logsToBothPlaces() {
    Program program("log");
    QVERIFY(program.endsWell());
    QVERIFY(program.says("[Debug]\t one\n[Info]\t two\n[Warning]\t 三\n[Critical] 100%s\n"));
    QVERIFY(program.says("[Info]\t false one+two+三+100%s\n"));
}

void ProcessServicesTest::secondStartRaisesTheFirstEvenAfterACrash() {
    for (int crashes = 0; crashes < 2; ++crashes) {
        Program first;
        QVERIFY(first.says("running"));
        Program second;
        QVERIFY(second.endsWell());
        QVERIFY(!second.says("running"));
        QVERIFY(first.says("shown"));
    }
}

void ProcessServicesTest::quitEntryEndsTheProgramWithItsEditsWritten() {
    Program program("edit");
    QVERIFY(program.endsWell());
    const auto content =
        WorkspaceFile::read(QStandardPaths::locate(QStandardPaths::AppDataLocation, "Pages/Q91_Prof_Gig.ini"));
    QVERIFY(content);
    QCOMPARE(content->value("Input").value("GAIN").toInt(), 4);
}

void ProcessServicesTest::trayRaisesTheMainWindowOrElseTheConnector() {
    TrayIcon& tray = SingleInstanceManager::instance().trayIcon();
    QCOMPARE(textsOf(tray.contextMenu()), QStringList({"Show", "Quit"}));
    AppSettingsSubject::mInstance.changeLanguage("Chinese");
    QCOMPARE(textsOf(tray.contextMenu()), QStringList({"显示", "退出"}));

    QWidget connector;
    auto mainWindow = std::make_unique<QWidget>();
    SingleInstanceManager::instance().setConnector(&connector);
    AppSettingsSubject::mInstance.setMainWindow(mainWindow.get());
    mainWindow->showMinimized();
    tray.contextMenu()->actions().first()->trigger();
    QVERIFY(mainWindow->isVisible() && !mainWindow->isMinimized());

    mainWindow.reset();
    emit tray.activated(QSystemTrayIcon::Context);
    QVERIFY(!connector.isVisible());
    emit tray.activated(QSystemTrayIcon::Trigger);
    QVERIFY(connector.isVisible());
}

void ProcessServicesTest::startsAtLogIn() {
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/quarlin-consolair.desktop";
    const auto entry = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    QVERIFY(Platform::current().loginItems().add("QUARLIN Consolair", "/a b/$c\"%f\\\nHidden=true"));
    QVERIFY(entry().contains("\nExec=\"/a b/\\\\$c\\\\\"%%f\\\\\\\\\\nHidden=true\"\n"));

    QVERIFY(AutoStartManager::instance().setAutoStart(true));
    QVERIFY(entry().startsWith("[Desktop Entry]\n"));
    QVERIFY(entry().contains("/tst_ProcessServices\"\n"));
    for (int i = 0; i < 2; ++i)
        QVERIFY(AutoStartManager::instance().setAutoStart(false));
    QVERIFY(!QFile::exists(path));

    QVERIFY(QDir().mkpath(path));
    QTest::ignoreMessage(QtWarningMsg, "AutoStartManager::setAutoStart //failed to add the log-in item");
    QVERIFY(!AutoStartManager::instance().setAutoStart(true));
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);

    const Sandbox sandbox(argc, argv);
    ProcessServicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProcessServices.moc"
