#include "Crowd.h"
#include "Program.h"
#include "TestMain.h"
#include "WatchedHid.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void startProgram(QProcess& process, const QTemporaryDir& settingsFolder,
                  const QList<std::pair<QString, QString>>& variables = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsFolder.path());
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/q-control-center", QStringList());
}

/// Whether a start ended by itself with status 0. Otherwise the end of what it wrote goes to the log, to say why.
bool endsWell(QProcess& process) {
    if (process.state() != QProcess::NotRunning && !process.waitForFinished())
        return false;
    const bool crashed = process.exitStatus() == QProcess::CrashExit;
    if (!crashed && process.exitCode() == 0)
        return true;
    qWarning("the start %s with status %d:\n%s", crashed ? "crashed" : "ended", process.exitCode(),
             process.readAllStandardError().right(8000).constData());
    return false;
}

/// Ends a start that a test is done with.
void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

/// Whether another start, with a settings folder of its own, ends by itself with status 0, as one that has raised the
/// console holding the guard does.
bool aSecondStartEndsWell() {
    const QTemporaryDir settings;
    QProcess second;
    startProgram(second, settings);
    return endsWell(second);
}

/// The program's single-instance guard, the same for every start of this test.
QString guardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
           QCoreApplication::applicationName() + ".lock";
}

/// Whether the guard is a lock that names the process, which has then taken it.
bool isHeldBy(const QProcess& process) {
    qint64 pid = 0;
    QString host;
    QString application;
    // Reading a FIFO in its place would block.
    return QFileInfo(guardPath()).isFile() && QLockFile(guardPath()).getLockInfo(&pid, &host, &application) &&
           pid == process.processId();
}

QString storePath(const QTemporaryDir& settingsFolder) {
    return settingsFolder.filePath("QUARLIN/QUARLIN Consolair.conf");
}

/// The program's own files, and those that Qt keeps beside them: the locks that it takes of a store and of the lock's
/// removal, and the organisation's store, which it reads after the program's.
enum class Place { Store, Guard, StoreLock, StoreLockRemoval, GuardRemoval, GuardSecondRemoval, OrganisationStore };

QString pathOf(Place place, const QTemporaryDir& settingsFolder) {
    switch (place) {
    case Place::Store:
        return storePath(settingsFolder);
    case Place::Guard:
        return guardPath();
    case Place::StoreLock:
        return storePath(settingsFolder) + ".lock";
    case Place::StoreLockRemoval:
        return storePath(settingsFolder) + ".lock.rmlock";
    case Place::GuardRemoval:
        return guardPath() + ".rmlock";
    case Place::GuardSecondRemoval:
        return guardPath() + ".rmlock.rmlock";
    case Place::OrganisationStore:
        return settingsFolder.filePath("QUARLIN.conf");
    }
    return {};
}

/// A lock as a start that died leaves it: it names a process that is no more.
bool putDeadLock(const QString& path) {
    QProcess gone;
    gone.start("sleep", {"60"});
    const qint64 pid = gone.waitForStarted() ? gone.processId() : 0;
    gone.kill();
    if (pid == 0 || !gone.waitForFinished())
        return false;
    const QByteArray content =
        QByteArray::number(pid) + "\nq-control-center\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    QFile lock(path);
    return QDir().mkpath(QFileInfo(path).path()) && lock.open(QIODevice::WriteOnly) &&
           lock.write(content) == content.size();
}

enum class Thing { Fifo, Folder, EmptyFolder, LinkToFifo, Ownerless, File, EmptyFile };

/// Files at every name that a folder in the guard's place may be moved aside to, from `first` on.
bool takeNamesAside(int first) {
    for (int number = first; number <= 99; ++number) {
        QFile taken(guardPath() + '.' + QString::number(number));
        if (!taken.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

void removeAnything(const QString& path) {
    QFile::remove(path);
    QDir(path).removeRecursively();
}

/// Removes what is at the path, and whatever was moved aside from it.
void removeWithWhatWasSetAside(const QString& path) {
    removeAnything(path);
    for (int number = 1; number <= 99; ++number)
        removeAnything(path + '.' + QString::number(number));
}

void removeWhatTheGuardLeft() {
    removeWithWhatWasSetAside(guardPath());
    removeAnything(guardPath() + ".rmlock");
    removeAnything(guardPath() + ".rmlock.rmlock");
}

/// One busy loop on each core, as long as it lives.
class Load {
public:
    Load() {
        for (int core = 0; core < QThread::idealThreadCount(); ++core) {
            mLoops.push_back(std::make_unique<QProcess>());
            mLoops.back()->start("sh", {"-c", "while :; do :; done"});
        }
    }
    ~Load() {
        for (const auto& loop : mLoops) {
            loop->kill();
            loop->waitForFinished();
        }
    }
    Q_DISABLE_COPY_MOVE(Load)

private:
    std::vector<std::unique_ptr<QProcess>> mLoops;
};

bool makeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

/// What lies at the path itself, not followed; all zero where nothing does.
struct stat statusOf(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        status = {};
    return status;
}

/// S_IFIFO, S_IFSOCK and the like, or 0.
mode_t typeOf(const QString& path) {
    return statusOf(path).st_mode & S_IFMT;
}

bool isFifo(const QString& path) {
    return typeOf(path) == S_IFIFO;
}

/// Puts a FIFO, a folder, a link to a FIFO elsewhere, a lock of nobody's or a user's file where the program keeps one
/// of its own.
bool putInPlace(const QString& path, Thing thing, const QTemporaryDir& elsewhere) {
    QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    switch (thing) {
    case Thing::Fifo:
        return makeFifo(path);
    case Thing::Folder: {
        QFile kept(path + "/kept");
        return QDir().mkdir(path) && kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4;
    }
    case Thing::EmptyFolder:
        return QDir().mkdir(path);
    case Thing::LinkToFifo:
        return makeFifo(elsewhere.filePath("fifo")) && QFile::link(elsewhere.filePath("fifo"), path);
    case Thing::Ownerless: {
        // A lock that names no process, as one left half written, made a while ago.
        QFile lock(path);
        return lock.open(QIODevice::WriteOnly) && lock.write("x") == 1 &&
               lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    }
    case Thing::File: {
        QFile kept(path);
        return kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4;
    }
    case Thing::EmptyFile:
        return QFile(path).open(QIODevice::WriteOnly);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Thing)

class tst_Launcher : public QObject {
    Q_OBJECT

private slots:
    void aSecondProcessLeavesWithoutATrace() {
        const QTemporaryDir firstSettings;
        QProcess first;
        startProgram(first, firstSettings);
        const auto endFirst = qScopeGuard([&first] { end(first); });
        QCC_AWAIT(!QDir(firstSettings.path()).isEmpty());

        const QTemporaryDir secondSettings;
        QProcess second;
        startProgram(second, secondSettings);
        QVERIFY(endsWell(second));
        QVERIFY(QDir(secondSettings.path()).isEmpty());
        QCOMPARE(first.state(), QProcess::Running);
    }

    void aSecondProcessThatIsNotAnsweredSaysSo_data() {
        QTest::addColumn<bool>("hangsUp");
        QTest::newRow("first stopped") << false;
        QTest::newRow("first hangs up without answering") << true;
    }

    void aSecondProcessThatIsNotAnsweredSaysSo() {
        QFETCH(bool, hangsUp);
        const QTemporaryDir firstSettings;
        QProcess first;
        // This test plays the first that hangs up: it holds the guard and reads what it is sent, and no more.
        QLockFile guard(guardPath());
        QLocalServer server;
        if (hangsUp) {
            QVERIFY(guard.tryLock() && QLocalServer::removeServer(SingleInstanceManager::socketPath()));
            QVERIFY(server.listen(SingleInstanceManager::socketPath()));
            connect(&server, &QLocalServer::newConnection, &server, [&server] {
                while (QLocalSocket* socket = server.nextPendingConnection()) {
                    const auto hangUp = [socket] {
                        if (socket->readAll().isEmpty())
                            return;
                        socket->disconnectFromServer();
                    };
                    connect(socket, &QLocalSocket::readyRead, socket, hangUp);
                    hangUp();
                }
            });
        } else {
            startProgram(first, firstSettings);
            QCC_AWAIT(!QDir(firstSettings.path()).isEmpty());
            // Alive and holding the guard, but deaf.
            kill(pid_t(first.processId()), SIGSTOP);
        }
        const QTemporaryDir secondSettings;
        QProcess second;
        startProgram(second, secondSettings);
        const auto endBoth = qScopeGuard([&] {
            end(first);
            end(second);
        });

        QByteArray said;
        QCC_AWAIT((said += second.readAllStandardError()).contains("does not answer"));
        QVERIFY(!second.waitForFinished(1000));
        QVERIFY(QDir(secondSettings.path()).isEmpty());
    }

    void aSecondProcessWaitsForAFirstThatIsStarting_data() {
        QTest::addColumn<bool>("turnsDeaf");
        QTest::newRow("first comes up") << false;
        QTest::newRow("first turns deaf while starting") << true;
    }

    /// This test plays a first that holds the guard and says that it is starting, for longer than a second start would
    /// wait for a silent one. The second waits for it as long as it says so, and no longer: a hang-up is no answer.
    void aSecondProcessWaitsForAFirstThatIsStarting() {
        QFETCH(bool, turnsDeaf);
        QLockFile guard(guardPath());
        QLocalServer server;
        QVERIFY(guard.tryLock() && QLocalServer::removeServer(SingleInstanceManager::socketPath()));
        QVERIFY(server.listen(SingleInstanceManager::socketPath()));
        QElapsedTimer starting;
        starting.start();
        constexpr qint64 startMs = 5000;
        connect(&server, &QLocalServer::newConnection, &server, [&] {
            while (QLocalSocket* socket = server.nextPendingConnection()) {
                if (!starting.hasExpired(startMs) || !turnsDeaf)
                    socket->write(starting.hasExpired(startMs) ? "ACTIVATED" : "STARTING");
                socket->disconnectFromServer();
            }
        });

        const QTemporaryDir settings;
        QProcess second;
        startProgram(second, settings);
        const auto endSecond = qScopeGuard([&second] { end(second); });
        if (turnsDeaf) {
            QByteArray said;
            QCC_AWAIT((said += second.readAllStandardError()).contains("does not answer"));
            QVERIFY(starting.hasExpired(startMs));
        } else {
            // This process answers only while its events are seen to.
            QCC_AWAIT(second.state() == QProcess::NotRunning);
            QVERIFY(endsWell(second));
            QVERIFY(starting.hasExpired(startMs));
        }
        QVERIFY(QDir(settings.path()).isEmpty());
    }

    /// Two log-ins of one user, with runtime folders of their own, run a console each, and each is found by its own
    /// log-in's starts alone: the socket lies beside the guard, and the temporary folder that they share holds none.
    void eachRuntimeFolderHasAConsoleOfItsOwn() {
        const QTemporaryDir otherRuntime;
        const QTemporaryDir firstSettings;
        const QTemporaryDir otherSettings;
        QProcess first;
        QProcess other;
        startProgram(first, firstSettings);
        startProgram(other, otherSettings, {{"XDG_RUNTIME_DIR", otherRuntime.path()}});
        const auto endBoth = qScopeGuard([&] {
            for (QProcess* process : {&first, &other}) {
                kill(pid_t(process->processId()), SIGCONT);
                process->kill();
                process->waitForFinished();
            }
        });
        QCC_AWAIT(isHeldBy(first) && !QDir(otherSettings.path()).isEmpty());

        const QTemporaryDir secondSettings;
        QProcess second;
        const auto endSecond = qScopeGuard([&second] { end(second); });
        startProgram(second, secondSettings, {{"XDG_RUNTIME_DIR", otherRuntime.path()}});
        QVERIFY(endsWell(second));
        // Only the first could raise its log-in's console, and it is deaf now.
        kill(pid_t(first.processId()), SIGSTOP);
        startProgram(second, secondSettings);
        QByteArray said;
        QCC_AWAIT((said += second.readAllStandardError()).contains("does not answer"));
        QCOMPARE(other.state(), QProcess::Running);
    }

    void whatBearsTheSocketsNameIsKept_data() {
        QTest::addColumn<bool>("listened");
        QTest::newRow("a file in the shared temporary folder") << false;
        QTest::newRow("a socket on which another program listens") << true;
    }

    /// Only a socket of this user's on which nobody listens is taken for one that a console left as it died, and
    /// nothing outside the runtime folder is the console's.
    void whatBearsTheSocketsNameIsKept() {
        QFETCH(bool, listened);
        removeWhatTheGuardLeft();
        removeWithWhatWasSetAside(SingleInstanceManager::socketPath());
        const QString path = QDir::tempPath() + '/' + QCoreApplication::applicationName();
        QFile file(path);
        QLocalServer other;
        if (listened) {
            QVERIFY(other.listen(SingleInstanceManager::socketPath()));
            QCOMPARE(typeOf(SingleInstanceManager::socketPath()), S_IFSOCK);
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
            file.close();
        }
        const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
        const ino_t socket = statusOf(SingleInstanceManager::socketPath()).st_ino;
        const QTemporaryDir settings;
        QProcess first;
        startProgram(first, settings);
        const auto endFirst = qScopeGuard([&first] { end(first); });

        if (listened) {
            QByteArray said;
            QCC_AWAIT((said += first.readAllStandardError()).contains("failed to listen"));
            QCOMPARE(statusOf(SingleInstanceManager::socketPath()).st_ino, socket);
            QCOMPARE(typeOf(SingleInstanceManager::socketPath() + ".1"), 0);
        } else {
            QCC_AWAIT(isHeldBy(first));
            QVERIFY(aSecondStartEndsWell());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), "kept");
        }
    }

    void whatIsNoSocketInPlaceOfTheSocketIsSetAside_data() {
        QTest::addColumn<Thing>("thing");
        QTest::newRow("file") << Thing::File;
        QTest::newRow("empty file") << Thing::EmptyFile;
        QTest::newRow("folder") << Thing::Folder;
        QTest::newRow("empty folder") << Thing::EmptyFolder;
        QTest::newRow("FIFO") << Thing::Fifo;
        QTest::newRow("link to a FIFO") << Thing::LinkToFifo;
    }

    /// The console listens, and answers a second start. A file or a folder that holds anything is found whole beside
    /// it, with ".1" added to the name; an empty one, a FIFO and a link are gone, and what the link led to stays.
    void whatIsNoSocketInPlaceOfTheSocketIsSetAside() {
        QFETCH(Thing, thing);
        const QString path = SingleInstanceManager::socketPath();
        removeWhatTheGuardLeft();
        removeWithWhatWasSetAside(path);
        const auto removeLeft = qScopeGuard([&path] { removeWithWhatWasSetAside(path); });
        const QTemporaryDir elsewhere;
        QVERIFY(putInPlace(path, thing, elsewhere));
        const QTemporaryDir firstSettings;
        QProcess first;
        startProgram(first, firstSettings);
        const auto endFirst = qScopeGuard([&first] { end(first); });
        QCC_AWAIT(isHeldBy(first));

        QVERIFY(aSecondStartEndsWell());
        QCOMPARE(typeOf(path), S_IFSOCK);
        const QString aside = path + ".1";
        if (thing == Thing::File) {
            QFile kept(aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), "kept");
        } else if (thing == Thing::Folder) {
            QVERIFY(QFileInfo(aside + "/kept").isFile() && QFileInfo(aside + "/kept").size() == 4);
        } else {
            QCOMPARE(typeOf(aside), 0);
        }
        QVERIFY(thing != Thing::LinkToFifo || isFifo(elsewhere.filePath("fifo")));
    }

    /// The guard's own lock is no lock of the folder, which any program of the user's may take.
    void aLockOfTheRuntimeFolderKeepsNoStartOut() {
        const int folder =
            open(QFile::encodeName(QFileInfo(guardPath()).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const auto unlock = qScopeGuard([folder] { close(folder); });
        QVERIFY(flock(folder, LOCK_EX | LOCK_NB) == 0);

        const QTemporaryDir firstSettings;
        QProcess first;
        startProgram(first, firstSettings);
        const auto endFirst = qScopeGuard([&first] { end(first); });
        QCC_AWAIT(isHeldBy(first));
        QVERIFY(aSecondStartEndsWell());
    }

    void aSecondProcessIsAnsweredThroughACrowd_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<Crowd::Conduct>("conduct");
        QTest::newRow("16 silent") << 16 << Crowd::Conduct::Silent;
        QTest::newRow("50 silent") << 50 << Crowd::Conduct::Silent;
        QTest::newRow("50 saying a byte a second") << 50 << Crowd::Conduct::ByteASecond;
    }

    void aSecondProcessIsAnsweredThroughACrowd() {
        QFETCH(int, size);
        QFETCH(Crowd::Conduct, conduct);
        const QTemporaryDir firstSettings;
        QProcess first;
        startProgram(first, firstSettings);
        const auto endFirst = qScopeGuard([&first] { end(first); });
        QCC_AWAIT(!QDir(firstSettings.path()).isEmpty());
        const Crowd crowd(size, conduct);
        QCC_AWAIT(crowd.isGathered());

        QVERIFY(aSecondStartEndsWell());
    }

    void whatIsNoFileInPlaceOfTheStoreOrTheGuardIsSetAside_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<Thing>("thing");
        for (const auto& [place, name] :
             {std::pair(Place::Store, "store"), std::pair(Place::Guard, "guard"),
              std::pair(Place::StoreLock, "store's lock"), std::pair(Place::StoreLockRemoval, "store's removal lock"),
              std::pair(Place::GuardRemoval, "guard's removal lock"),
              std::pair(Place::OrganisationStore, "organisation's store")}) {
            QTest::addRow("FIFO as the %s", name) << place << Thing::Fifo;
            QTest::addRow("folder as the %s", name) << place << Thing::Folder;
            QTest::addRow("link to a FIFO as the %s", name) << place << Thing::LinkToFifo;
        }
        QTest::newRow("FIFO beyond a removal lock left by a crash") << Place::GuardSecondRemoval << Thing::Fifo;
        QTest::newRow("empty folder as the guard") << Place::Guard << Thing::EmptyFolder;
        QTest::newRow("guard that names no process") << Place::Guard << Thing::Ownerless;
    }

    /// The program starts and answers a second start. A FIFO gives up its name, and so does a link, without being
    /// followed; a folder is kept with what it holds, and a lock that names no process is taken over. A removal lock
    /// is taken when the lock beside it names a process that died, as a crash leaves it. The store's lock is the
    /// program's too, and is gone once the start has written the store; a folder in its place is moved aside whole.
    /// Nothing else beside the store is the program's, neither Qt's removal lock nor the organisation's store, and
    /// all of that is left alone.
    void whatIsNoFileInPlaceOfTheStoreOrTheGuardIsSetAside() {
        QFETCH(Place, place);
        QFETCH(Thing, thing);
        const QTemporaryDir firstSettings;
        const QTemporaryDir elsewhere;
        const QString path = pathOf(place, firstSettings);
        // left by the program that the last test killed
        for (const QString& left : {guardPath(), guardPath() + ".rmlock", guardPath() + ".rmlock.rmlock"})
            QFile::remove(left);
        QVERIFY(putInPlace(path, thing, elsewhere));
        if (place == Place::GuardRemoval || place == Place::GuardSecondRemoval)
            QVERIFY(putDeadLock(guardPath()));
        if (place == Place::GuardSecondRemoval)
            QVERIFY(putDeadLock(guardPath() + ".rmlock"));
        if (place == Place::StoreLockRemoval)
            QVERIFY(putDeadLock(pathOf(Place::StoreLock, firstSettings)));
        QProcess first;
        startProgram(first, firstSettings);
        const auto endFirst = qScopeGuard([&] {
            end(first);
            for (const QString& aside : {guardPath() + ".1", guardPath() + ".rmlock.1"})
                QDir(aside).removeRecursively();
        });
        QCC_AWAIT(isHeldBy(first));

        QVERIFY(aSecondStartEndsWell());

        if (place == Place::StoreLock) {
            // The start writes the store within a moment of its first change, however long that takes under load.
            QCC_AWAIT(typeOf(path) == 0);
            QVERIFY(thing != Thing::Folder || QFileInfo(path + ".1/kept").isFile());
            QVERIFY(thing != Thing::LinkToFifo || isFifo(elsewhere.filePath("fifo")));
            return;
        }
        if (place == Place::StoreLockRemoval || place == Place::OrganisationStore) {
            QVERIFY(thing == Thing::Fifo     ? isFifo(path)
                    : thing == Thing::Folder ? QFileInfo(path + "/kept").isFile()
                                             : QFileInfo(path).isSymLink());
            return;
        }
        // Only the store is left in place, since it is read as no folder.
        const QString kept = place == Place::Store ? path + "/kept" : path + ".1/kept";
        if (thing == Thing::Folder) {
            QVERIFY(QFileInfo(kept).isFile() && QFileInfo(kept).size() == 4);
        } else {
            // Qt removes its locks once it is done with them.
            const bool isLeft = place == Place::Store || place == Place::Guard;
            QVERIFY(isLeft ? QFileInfo(path).isFile() : !QFileInfo::exists(path));
            QVERIFY(!QFileInfo(path).isSymLink());
            QVERIFY(thing != Thing::LinkToFifo || isFifo(elsewhere.filePath("fifo")));
        }
    }

    void aSignalToEndEndsTheProgramAsAQuitDoes_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, as a log-out sends it") << SIGTERM;
        QTest::newRow("SIGINT, from a terminal") << SIGINT;
        QTest::newRow("SIGHUP, as its terminal goes") << SIGHUP;
    }

    /// The program ends as its "Quit" does, with status 0, and leaves neither the guard nor the socket behind.
    void aSignalToEndEndsTheProgramAsAQuitDoes() {
        QFETCH(int, signal);
        removeWhatTheGuardLeft();
        const QTemporaryDir settings;
        QProcess program;
        startProgram(program, settings);
        const auto endProgram = qScopeGuard([&program] { end(program); });
        QCC_AWAIT(isHeldBy(program));
        QVERIFY(aSecondStartEndsWell());
        QVERIFY(QFileInfo::exists(SingleInstanceManager::socketPath()));

        kill(pid_t(program.processId()), signal);
        QVERIFY(endsWell(program));
        QCOMPARE(typeOf(guardPath()), mode_t(0));
        QCOMPARE(typeOf(SingleInstanceManager::socketPath()), mode_t(0));
    }

    void startsAtOnceOpenOneConsole_data() {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("FIFO as the guard") << Thing::Fifo << false;
        // Each start then tries every name before the last, and so takes long to clear the place.
        QTest::newRow("folder as the guard, 98 set aside before") << Thing::Folder << false;
        // Each start then takes longer than any fixed time that a second one might wait.
        QTest::newRow("FIFO as the guard, a busy loop on each core") << Thing::Fifo << true;
    }

    /// Whichever start clears the place, exactly one takes the guard and opens a console, and each of the others waits
    /// for it to come up, is answered by it and ends. None goes on without the guard.
    void startsAtOnceOpenOneConsole() {
        QFETCH(Thing, thing);
        QFETCH(bool, loaded);
        std::optional<Load> load;
        if (loaded)
            load.emplace();
        constexpr int starts = 10;
        for (int round = 0; round < 5; ++round) {
            removeWhatTheGuardLeft();
            const QTemporaryDir elsewhere;
            QVERIFY(putInPlace(guardPath(), thing, elsewhere));
            QVERIFY(thing != Thing::Folder || (takeNamesAside(1) && QFile::remove(guardPath() + ".99")));
            std::vector<std::unique_ptr<QTemporaryDir>> settings;
            std::vector<std::unique_ptr<QProcess>> processes;
            const auto endAll = qScopeGuard([&] {
                for (const auto& process : processes) {
                    process->kill();
                    process->waitForFinished();
                }
                removeWhatTheGuardLeft();
            });
            for (int start = 0; start < starts; ++start) {
                settings.push_back(std::make_unique<QTemporaryDir>());
                processes.push_back(std::make_unique<QProcess>());
                startProgram(*processes.back(), *settings.back());
            }

            // A console keeps its settings. Every other start ends once it has been answered.
            const auto hasConsole = [&settings](size_t start) { return !QDir(settings[start]->path()).isEmpty(); };
            const auto isSettled = [&] {
                for (size_t start = 0; start < processes.size(); ++start) {
                    if (!hasConsole(start) && processes[start]->state() != QProcess::NotRunning)
                        return false;
                }
                return true;
            };
            QTRY_VERIFY_WITH_TIMEOUT(isSettled(), 300'000);
            int consoles = 0;
            for (size_t start = 0; start < processes.size(); ++start) {
                if (hasConsole(start)) {
                    ++consoles;
                    QVERIFY(isHeldBy(*processes[start]));
                } else {
                    QVERIFY(endsWell(*processes[start]));
                }
            }
            QCOMPARE(consoles, 1);
        }
    }

    void aStartThatCannotMakeTheGuardSaysWhy_data() {
        QTest::addColumn<QString>("cause");
        QTest::newRow("no runtime folder") << "no runtime folder";
        QTest::newRow("a folder in its place that cannot be moved aside") << "place";
    }

    /// It opens no console, since nothing would keep a second one out, and says why, naming the folder. It ends once
    /// its notice is closed.
    void aStartThatCannotMakeTheGuardSaysWhy() {
        QFETCH(QString, cause);
        const QTemporaryDir folders;
        QList<std::pair<QString, QString>> variables;
        QStringList named;
        removeWhatTheGuardLeft();
        const auto removeLeft = qScopeGuard(removeWhatTheGuardLeft);
        if (cause == u"no runtime folder") {
            // Qt takes no runtime folder of another user's, and none with a file in its place; ownership binds the
            // superuser too.
            const QString runtime = folders.filePath("runtime");
            const QString temporary = folders.filePath("temporary");
            QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
            QVERIFY(QDir().mkdir(temporary));
            const passwd* user = getpwuid(geteuid());
            QVERIFY(user);
            QFile taken(temporary + "/runtime-" + QString::fromLocal8Bit(user->pw_name));
            QVERIFY(taken.open(QIODevice::WriteOnly));
            variables = {{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", temporary}};
            named = {runtime, taken.fileName()};
        } else {
            const QTemporaryDir elsewhere;
            QVERIFY(putInPlace(guardPath(), Thing::Folder, elsewhere) && takeNamesAside(1));
            named = {QFileInfo(guardPath()).absolutePath()};
        }

        const QTemporaryDir settings;
        QProcess start;
        startProgram(start, settings, variables);
        const auto endStart = qScopeGuard([&start] { end(start); });
        QByteArray said;
        QCC_AWAIT((said += start.readAllStandardError()).contains("the guard cannot be made"));
        QVERIFY(!start.waitForFinished(1000));
        said += start.readAllStandardError();
        for (const QString& folder : named)
            QVERIFY2(said.contains(QFile::encodeName(folder)), said.constData());
        QVERIFY(!said.contains("does not answer"));
        QVERIFY(QDir(settings.path()).isEmpty());
        QVERIFY(cause != u"place" || QFileInfo(guardPath() + "/kept").isFile());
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
