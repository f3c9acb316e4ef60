#include "AppSettingsSubject.h"
#include "AutoStartManager.h"
#include "Crowd.h"
#include "DebugManager.h"
#include "EndSignals.h"
#include "Fifo.h"
#include "GlobalFont.h"
#include "LoginItems.h"
#include "Platform.h"
#include "Sandbox.h"
#include "Sanitizers.h"
#include "SettingsStore.h"
#include "SingleInstanceManager.h"
#include "TrayIcon.h"
#include "WorkspaceFile.h"
#include "WorkspaceSubject.h"

#include <QCloseEvent>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int patienceMs = 60000;

/// By each of two runs that write the settings at one moment.
constexpr int keysWrittenByEachRun = 200;

/// What a started program may have open, as few as a test can use up in a moment.
constexpr rlim_t descriptorLimit = 128;

/// Takes the processor and never lets go, as a program caught in an endless loop does.
[[noreturn]] void spin() {
    qInfo("spinning");
    for (volatile unsigned turns = 0;;)
        turns = turns + 1;
}

/// Waits for what never comes.
[[noreturn]] void hang() {
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

/// Like the program's own windows, it refuses to close.
class Window : public QWidget {
public:
    /// Once it has come to the front, its event loop is caught in an endless loop.
    bool spinsOnceShown = false;

protected:
    void showEvent(QShowEvent*) override {
        qInfo("shown");
        if (spinsOnceShown)
            QTimer::singleShot(0, this, spin);
    }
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

/// A change of the workspace and of the settings, which wait a moment to be written, and the program is told to end
/// meanwhile.
void editAndAwaitTheEnd(QWidget& window) {
    WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
    workspaces.assignWorkspace("Q91", "Pages", "Q91_Prof_");
    workspaces.modifyWorkspace("Gig", WorkspaceSubject::EditDirectly);
    workspaces.store()->flush();
    workspaces.store()->setValue("Input", "GAIN", 5);
    SettingsStore::setValue("Ended", "by a signal");
    window.show();
    qInfo("edited");
}

/// Changes as many keys of the settings, each written at once, as soon as the test says so.
int writeSettings(const QString& prefix) {
    qInfo("ready");
    std::string go;
    std::getline(std::cin, go);
    for (int key = 0; key < keysWrittenByEachRun; ++key) {
        SettingsStore::setValue(prefix + '/' + QString::number(key), key);
        if (!SettingsStore::sync())
            return 1;
    }
    return 0;
}

/// Uses up the descriptors for a while, as the rest of a busy program might.
void starve() {
    static std::vector<int> taken;
    for (int descriptor; (descriptor = open("/dev/null", O_RDONLY)) >= 0;)
        taken.push_back(descriptor);
    qInfo("starved");
    QTimer::singleShot(1500, [] {
        for (const int descriptor : taken)
            close(descriptor);
        qInfo("fed");
    });
}

QString guardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
           QCoreApplication::applicationName() + ".lock";
}

/// Holds the guard and listens nowhere, as a program that could not make its socket.
int holdTheGuardAlone() {
    QLockFile guard(guardPath());
    if (!guard.tryLock() || !QLocalServer::removeServer(SingleInstanceManager::socketPath()))
        return 2;
    qInfo("running");
    return QApplication::exec();
}

/// Holds the guard and listens as the program does, but hangs up on whoever calls, without a word in return.
int hangUpOnEveryone() {
    QLockFile guard(guardPath());
    QLocalServer server;
    if (!guard.tryLock() || !QLocalServer::removeServer(SingleInstanceManager::socketPath()) ||
        !server.listen(SingleInstanceManager::socketPath()))
        return 2;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            socket->waitForReadyRead(1000);
            socket->readAll();
            socket->disconnectFromServer();
        }
    });
    qInfo("running");
    return QApplication::exec();
}

/// What this executable does when the test starts it again.
int runProgram(int argc, char* argv[]) {
    const QString task = argv[2];
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = std::min(descriptors.rlim_cur, descriptorLimit);
    setrlimit(RLIMIT_NOFILE, &descriptors);
    const QApplication application(argc, argv);
    DebugManager::installMessageHandler();
    if (task == "log") {
        logFromTwoThreads();
        return 0;
    }

    if (task == "hangUp")
        return hangUpOnEveryone();
    if (task.startsWith("writeSettings "))
        return writeSettings(task.section(' ', 1));
    if (task == "holdGuard")
        return holdTheGuardAlone();

    Window window;
    window.spinsOnceShown = task == "spinOnceShown";
    const auto wait =
        argc > 3 ? std::chrono::milliseconds(QByteArray(argv[3]).toInt()) : SingleInstanceManager::longestWait;
    if (!SingleInstanceManager::instance().check(wait)) {
        qInfo("unanswered");
        return 1;
    }
    SingleInstanceManager::instance().setConnector(&window);
    EndSignals::endWith(TrayIcon::quit);
    qInfo("running");
    if (task == "hangBeforeWindow")
        hang();
    if (task == "spinBeforeWindow")
        spin();
    if (task == "edit")
        QTimer::singleShot(0, &window, [&window] { editAndQuit(window); });
    if (task == "editAndAwaitTheEnd")
        QTimer::singleShot(0, &window, [&window] { editAndAwaitTheEnd(window); });
    if (task == "quit")
        QTimer::singleShot(0, &window, [] {
            SingleInstanceManager::instance().trayIcon().contextMenu()->actions().last()->trigger();
        });
    if (task == "starve")
        QTimer::singleShot(0, &window, starve);
    return QApplication::exec();
}

class Program : public QProcess {
public:
    /// A start that holds no guard waits `wait` at most for the one that does.
    explicit Program(const QString& task = "idle", std::optional<int> waitMs = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        setReadChannel(StandardError);
        setProcessEnvironment(environment);
        QStringList arguments{"--program", task};
        if (waitMs)
            arguments << QString::number(*waitMs);
        start(QCoreApplication::applicationFilePath(), arguments);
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

    bool endsWell(int code = 0) {
        waitForFinished(patienceMs);
        return state() == NotRunning && exitStatus() == NormalExit && exitCode() == code;
    }

    int descriptorCount() const { return int(QDir(QString("/proc/%1/fd").arg(processId())).count()); }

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
    void secondStartAfterAFaultOfTheFirst_data();
    void secondStartAfterAFaultOfTheFirst();
    void secondStartThroughACrowd_data();
    void secondStartThroughACrowd();
    void secondStartGivesUpOnAFirstThatNeverAnswers_data();
    void secondStartGivesUpOnAFirstThatNeverAnswers();
    void aRuntimeFolderOfAnyLengthHasAConsoleThatAnswers();
    void quitEntryEndsTheProgramWithItsEditsWritten();
    void theSignalsThatEndAProgramEndItAsAQuitDoes_data();
    void theSignalsThatEndAProgramEndItAsAQuitDoes();
    void twoRunsThatWriteTheSettingsAtOnceKeepEachOthersChanges();
    void trayRaisesTheMainWindowOrElseTheConnector();
    void startsAtLogIn();
    void anEntryThatWasRefusedIsMadeWhenTheStoreNextTakesAChange();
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

enum class Fault { IdleConnections, NoDescriptors, Stopped, HangsUp };

void ProcessServicesTest::secondStartAfterAFaultOfTheFirst_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("raises");
    QTest::newRow("idle connections, each with a byte") << Fault::IdleConnections << true;
    QTest::newRow("no descriptor left for a connection") << Fault::NoDescriptors << true;
    QTest::newRow("first stopped") << Fault::Stopped << false;
    QTest::newRow("first hangs up without answering") << Fault::HangsUp << false;
}

void ProcessServicesTest::secondStartAfterAFaultOfTheFirst() {
    QFETCH(Fault, fault);
    QFETCH(bool, raises);
    if (fault == Fault::NoDescriptors && isSanitized())
        QSKIP("A sanitized program cannot run without descriptors");
    Program first(fault == Fault::NoDescriptors ? "starve" : fault == Fault::HangsUp ? "hangUp" : "idle");
    QVERIFY(first.says("running"));

    if (fault == Fault::IdleConnections) {
        // More than the first may have open, so that all of them at once would leave it without descriptors.
        const int before = first.descriptorCount();
        std::vector<std::unique_ptr<QLocalSocket>> idle(descriptorLimit + 50);
        for (auto& socket : idle) {
            socket = std::make_unique<QLocalSocket>();
            connect(socket.get(), &QLocalSocket::connected, socket.get(), [&socket] { socket->write("A"); });
            socket->connectToServer(SingleInstanceManager::socketPath());
        }
        int most = before;
        const auto allCutOff = [&] {
            most = std::max(most, first.descriptorCount());
            return std::ranges::all_of(
                idle, [](const auto& socket) { return socket->state() == QLocalSocket::UnconnectedState; });
        };
        QVERIFY(QTest::qWaitFor(allCutOff, patienceMs));
        QCOMPARE_LT(most - before, 40);
    } else if (fault == Fault::NoDescriptors) {
        QVERIFY(first.says("starved"));
        QLocalSocket refused;
        refused.connectToServer(SingleInstanceManager::socketPath());
        QVERIFY(first.says("fed"));
    } else if (fault == Fault::Stopped) {
        kill(pid_t(first.processId()), SIGSTOP);
    }

    Program second;
    QVERIFY(second.endsWell(raises ? 0 : 1));
    QVERIFY(!second.says("running"));
    if (raises) {
        QVERIFY(first.says("shown"));
    } else {
        QVERIFY(second.says("does not answer"));
        QVERIFY(second.says("unanswered"));
        kill(pid_t(first.processId()), SIGCONT);
    }
}

void ProcessServicesTest::secondStartThroughACrowd_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<Crowd::Conduct>("conduct");
    for (const int size : {16, 17, 32, 50})
        QTest::addRow("%d silent", size) << size << Crowd::Conduct::Silent;
    QTest::newRow("50 saying a byte a second") << 50 << Crowd::Conduct::ByteASecond;
}

/// More connections than the first reads at a time, each made again as soon as it is cut off.
void ProcessServicesTest::secondStartThroughACrowd() {
    QFETCH(int, size);
    QFETCH(Crowd::Conduct, conduct);
    Program first;
    QVERIFY(first.says("running"));
    const Crowd crowd(size, conduct);
    QVERIFY(QTest::qWaitFor([&crowd] { return crowd.isGathered(); }, patienceMs));
    // Let in by turns, and not as fast as they come back, which would keep the first busy.
    const int before = crowd.connections();
    QTest::qWait(1000);
    QCOMPARE_LT(crowd.connections() - before, 400);

    Program second;
    QVERIFY(second.endsWell());
    QVERIFY(first.says("shown"));
}

void ProcessServicesTest::secondStartGivesUpOnAFirstThatNeverAnswers_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<QByteArray>("found");
    QTest::newRow("stuck before its window") << "hangBeforeWindow" << QByteArray("it says that it is starting");
    QTest::newRow("spinning before its window") << "spinBeforeWindow" << QByteArray("it says that it is starting");
    QTest::newRow("spinning once it came up") << "spinOnceShown" << QByteArray("its main thread is at work");
    QTest::newRow("listening nowhere") << "holdGuard"
                                       << QByteArray("nothing is at " +
                                                     QFile::encodeName(SingleInstanceManager::socketPath()));
}

/// A first that holds the guard and never answers, however busy it is or however often it says that it is starting,
/// is given up on once the second start's bound is past, and the second says what it found.
void ProcessServicesTest::secondStartGivesUpOnAFirstThatNeverAnswers() {
    QFETCH(QString, task);
    QFETCH(QByteArray, found);
    Program first(task);
    QVERIFY(first.says("running"));
    if (task == "spinOnceShown") {
        Program raising;
        QVERIFY(raising.endsWell());
        QVERIFY(first.says("spinning"));
    }

    Program second("idle", 2000);
    QVERIFY(second.endsWell(1));
    QVERIFY(second.says("does not answer"));
    QVERIFY(second.says(found));
    QVERIFY(second.says("unanswered"));
}

/// A socket's address holds 107 bytes, and a runtime folder may have a longer path. The console listens in it all
/// the same, under the name beside the guard and for its user alone, and a second start finds it there: after the
/// first crashed too, which leaves its socket behind. Quitting takes the socket away.
void ProcessServicesTest::aRuntimeFolderOfAnyLengthHasAConsoleThatAnswers() {
    const QTemporaryDir home;
    const QString folder = home.filePath(QString("a folder with a long name/").repeated(6) + "runtime");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString socket = folder + '/' + QCoreApplication::applicationName() + ".socket";
    QCOMPARE_GT(QFile::encodeName(socket).size(), 170);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder);

    for (int crashes = 0; crashes < 2; ++crashes) {
        Program first("idle", {}, environment);
        QVERIFY(first.says("running"));
        struct stat status {};
        QVERIFY(lstat(QFile::encodeName(socket).constData(), &status) == 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_mode & 0777, 0600u);
        Program second("idle", {}, environment);
        QVERIFY(second.endsWell());
        QVERIFY(first.says("shown"));
    }
    Program quitting("quit", {}, environment);
    QVERIFY(quitting.endsWell());
    QVERIFY(!QFileInfo::exists(socket));
}

void ProcessServicesTest::quitEntryEndsTheProgramWithItsEditsWritten() {
    Program program("edit");
    QVERIFY(program.endsWell());
    QVERIFY(!QFileInfo::exists(SingleInstanceManager::socketPath()));
    const auto content =
        WorkspaceFile::read(QStandardPaths::locate(QStandardPaths::AppDataLocation, "Pages/Q91_Prof_Gig.ini"));
    QVERIFY(content);
    QCOMPARE(content->value("Input").value("GAIN").toInt(), 4);
}

void ProcessServicesTest::theSignalsThatEndAProgramEndItAsAQuitDoes_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, as a log-out sends it") << SIGTERM;
    QTest::newRow("SIGINT, from a terminal") << SIGINT;
    QTest::newRow("SIGHUP, as its terminal goes") << SIGHUP;
}

/// What waited to be written is written, and the guard and the socket go.
void ProcessServicesTest::theSignalsThatEndAProgramEndItAsAQuitDoes() {
    QFETCH(int, signal);
    const QString guard = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
                          QCoreApplication::applicationName() + ".lock";
    Program program("editAndAwaitTheEnd");
    QVERIFY(program.says("edited"));
    QVERIFY(QFileInfo::exists(SingleInstanceManager::socketPath()));
    kill(pid_t(program.processId()), signal);
    QVERIFY(program.endsWell());
    QVERIFY(!QFileInfo::exists(SingleInstanceManager::socketPath()));
    QVERIFY(!QFileInfo::exists(guard));
    const auto content =
        WorkspaceFile::read(QStandardPaths::locate(QStandardPaths::AppDataLocation, "Pages/Q91_Prof_Gig.ini"));
    QVERIFY(content);
    QCOMPARE(content->value("Input").value("GAIN").toInt(), 5);
    SettingsStore::open();
    QCOMPARE(SettingsStore::value("Ended"), "by a signal");
}

/// Each reads the store, sets its change in it and writes it whole, again and again: neither may write between the
/// other's reading and writing, or that one's change would be lost.
void ProcessServicesTest::twoRunsThatWriteTheSettingsAtOnceKeepEachOthersChanges() {
    Program first("writeSettings First");
    Program second("writeSettings Second");
    QVERIFY(first.says("ready") && second.says("ready"));
    first.write("go\n");
    second.write("go\n");
    QVERIFY(first.waitForBytesWritten(patienceMs) && second.waitForBytesWritten(patienceMs));
    QVERIFY(first.endsWell() && second.endsWell());
    SettingsStore::open();
    for (const QString prefix : {"First", "Second"}) {
        for (int key = 0; key < keysWrittenByEachRun; ++key)
            QVERIFY2(SettingsStore::contains(prefix + '/' + QString::number(key)),
                     qPrintable(prefix + '/' + QString::number(key)));
    }
    QVERIFY(!QFileInfo::exists(SettingsStore::path() + ".lock"));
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

    // Reading a FIFO in the entry's place to compare it would hold the window until somebody wrote to it.
    {
        const Fifo fifo(path, std::chrono::seconds(1));
        QVERIFY(fifo.isMade());
        QVERIFY(AutoStartManager::instance().setAutoStart(true));
        QVERIFY(entry().startsWith("[Desktop Entry]\n"));
        QVERIFY(!fifo.heldAReader());
    }
    QVERIFY(AutoStartManager::instance().setAutoStart(false));

    // A link in the entry's place is replaced by the entry, and what it leads to stays as it was; a link to a copy
    // of the entry too, since no link is an entry of ours.
    const QTemporaryDir elsewhere;
    const QString usersFile = elsewhere.filePath("notes.txt");
    const QString copy = elsewhere.filePath("copy.desktop");
    const QByteArray notes = QByteArray("the user's own notes\n").repeated(100);
    QVERIFY(AutoStartManager::instance().setAutoStart(true));
    const QByteArray ownEntry = entry().toUtf8();
    for (const QString& target : {usersFile, copy, elsewhere.filePath("nothing")}) {
        for (const auto& [file, bytes] : {std::pair(usersFile, notes), std::pair(copy, ownEntry)}) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write(bytes) == bytes.size());
        }
        QFile::remove(path);
        QVERIFY(QFile::link(target, path));
        QVERIFY(AutoStartManager::instance().setAutoStart(true));
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(entry().startsWith("[Desktop Entry]\n"));
        QFile kept(usersFile);
        QVERIFY(kept.open(QIODevice::ReadOnly) && kept.readAll() == notes);
        QVERIFY(!QFileInfo::exists(elsewhere.filePath("nothing")));
    }
    QVERIFY(QFile::remove(path) && QFile::link(usersFile, path));
    QVERIFY(AutoStartManager::instance().setAutoStart(false));
    QVERIFY(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path) && QFileInfo::exists(usersFile));
    QVERIFY(QFile::link(elsewhere.filePath("nothing"), path));
    QVERIFY(AutoStartManager::instance().setAutoStart(false));
    QVERIFY(!QFileInfo(path).isSymLink());

    QVERIFY(QDir().mkpath(path));
    QTest::ignoreMessage(QtWarningMsg, "AutoStartManager::setAutoStart //failed to add the log-in item");
    QVERIFY(!AutoStartManager::instance().setAutoStart(true));
}

/// The disk that was full has room again once the store takes a change, and the entry that it refused is made then,
/// not only at the next start.
void ProcessServicesTest::anEntryThatWasRefusedIsMadeWhenTheStoreNextTakesAChange() {
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/quarlin-consolair.desktop";
    QFile::remove(path);
    QDir(path).removeRecursively();
    QVERIFY(AutoStartManager::instance().setAutoStart(false));
    QVERIFY(QDir().mkpath(path));
    QTest::ignoreMessage(QtWarningMsg, "AutoStartManager::setAutoStart //failed to add the log-in item");
    QVERIFY(!AutoStartManager::instance().setAutoStart(true));
    SettingsStore::setValue("AutoStartOnBoot", true);
    QVERIFY(SettingsStore::sync());
    QVERIFY(QFileInfo(path).isDir());

    QVERIFY(QDir().rmdir(path));
    SettingsStore::setValue("ScaleFactor", 2);
    QVERIFY(SettingsStore::sync());
    QVERIFY(QFileInfo(path).isFile());
    // Done, it is not made again at each change.
    QVERIFY(QFile::remove(path));
    SettingsStore::setValue("ScaleFactor", 1.25);
    QVERIFY(SettingsStore::sync());
    QVERIFY(!QFileInfo::exists(path));
}

int main(int argc, char* argv[]) {
    if (argc >= 3 && qstrcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);

    const Sandbox sandbox(argc, argv);
    ProcessServicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProcessServices.moc"
