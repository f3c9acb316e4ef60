#include "SingleInstanceManager.h"

#include "ActivationSocket.h"
#include "AppSettingsSubject.h"
#include "PlainFile.h"
#include "TrayIcon.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ActivationSocket::activatedReply;
using ActivationSocket::activateMessage;
using ActivationSocket::startingReply;
constexpr qint64 activateMessageSize = sizeof(activateMessage) - 1;
constexpr qint64 activatedReplySize = sizeof(activatedReply) - 1;

/// How long the holder of the guard may stay silent before it counts as stuck. One that is starting says so.
constexpr int patienceMs = 3000;
constexpr int retryPauseMs = 20;
/// A start that waits for one that is starting asks again at this pace.
constexpr int startingPauseMs = 100;
/// A lock file is filled in the moment after it is made.
constexpr qint64 ownerlessGuardAgeMs = 1000;

/// Each costs a descriptor, and the program needs its descriptors for its files and its device. Those beyond wait.
constexpr int connectionLimit = 16;
/// A second start says what it has to say at once. Whoever keeps a connection open longer is cut off.
constexpr std::chrono::milliseconds connectionDeadline{1000};
/// How long a connection that has said nothing keeps its place for certain; then it gives it up to one that waits. A
/// crowd of them cannot keep a second start waiting long, and is let in too slowly to keep the program busy.
constexpr std::chrono::milliseconds turnLength{100};
/// A server that fails to accept a connection, for want of descriptors, closes itself.
constexpr std::chrono::seconds listenCheckInterval{1};

/// A start that fails to make the guard this many times in a row gives up. One that failed for a reason that passes,
/// such as something that another process was moving away meanwhile, finds the place clear at the next attempt.
constexpr int notMadeAttempts = 5;

/// Only a lock file can be the guard, and only one can be the lock that QLockFile takes while it removes a guard left
/// by a process that died. Whatever else bears either name was left there or put there: a FIFO would block the reading
/// that tells whose lock it is, and a folder could never be taken. It is cleared away without being followed: a link
/// goes, not what it names, and a folder that holds anything is moved aside whole. True when both places are free or
/// hold a file.
bool clearPlaceOfGuard(const QString& path) {
    const bool guard = PlainFile::clearPlace(
        path, {PlainFile::Folder::SetAside, PlainFile::Link::Removed, "SingleInstanceManager::check //the guard"});
    return PlainFile::clearRemovalLocks(path, {PlainFile::Folder::SetAside, PlainFile::Link::Removed,
                                               "SingleInstanceManager::check //the guard's removal lock"}) &&
           guard;
}

/// Keeps other starts out while one clears the guard's place and takes the guard. Two that did so at one moment could
/// each find what the other has just cleared, fail to clear it and go on without a guard, or move aside the guard that
/// the other has just taken, and so both hold one. The lock is a file of the program's own beside the guard, never the
/// folder, which any other program of the user's may lock too; it ends with the process that holds it. The file stays,
/// so that no start ever removes one that another has locked; only what is no regular file is cleared from its place.
class StartsLock {
public:
    explicit StartsLock(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        if (!PlainFile::clearPlace(path, {PlainFile::Folder::SetAside, PlainFile::Link::Removed,
                                          "SingleInstanceManager::check //the starts' lock"})) {
            mError = EEXIST;
            return;
        }
        mDescriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (mDescriptor < 0 || flock(mDescriptor, LOCK_EX | LOCK_NB) != 0)
            mError = errno;
        // Something else may have been put in its place since it was cleared; the next attempt clears it.
        struct stat locked {};
        struct stat named {};
        mIsReplaced =
            isOpen() && (fstat(mDescriptor, &locked) != 0 || lstat(name.constData(), &named) != 0 ||
                         !S_ISREG(locked.st_mode) || locked.st_ino != named.st_ino || locked.st_dev != named.st_dev);
    }
    ~StartsLock() {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }
    Q_DISABLE_COPY_MOVE(StartsLock)

    bool isOpen() const { return mDescriptor >= 0; }
    /// Another start holds it, or it is no longer the file of that name.
    bool isBusy() const { return isOpen() && (mError == EWOULDBLOCK || mIsReplaced); }
    /// Where the folder takes no such lock, the guard's own is the only one.
    bool isUnsupported() const { return isOpen() && mError != 0 && !isBusy(); }
    QString error() const {
        return mError == EEXIST ? QString("what stands in its place cannot be cleared away") : qt_error_string(mError);
    }

private:
    int mDescriptor = -1;
    int mError = 0;
    bool mIsReplaced = false;
};

QString pathIn(const QString& folder, const char* suffix) {
    return folder + '/' + QCoreApplication::applicationName() + suffix;
}

/// Where Qt looks for a runtime folder: the one that the environment names, and else a folder of this user's own in
/// the temporary folder.
QStringList runtimeFolderCandidates() {
    QStringList folders;
    if (const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR"); !named.isEmpty())
        folders.append(named);
    const passwd* user = getpwuid(geteuid());
    const QString userName = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid());
    folders.append(QDir::tempPath() + "/runtime-" + userName);
    return folders;
}

enum class Reply { Activated, Starting, None };

/// How long a start waits for the holder of the guard: while it says that it is starting, or is seen at work, and
/// for a silence of `patienceMs` after that, but never past a bound that nothing renews. A holder that hangs at work,
/// or says for ever that it is starting, would otherwise keep every later start waiting without a word.
class Patience {
public:
    explicit Patience(std::chrono::milliseconds bound) : mBound(bound), mSilence(silence()) {}
    void renew() { mSilence = silence(); }
    bool hasExpired() const { return mSilence.hasExpired(); }
    /// Past the bound, however the holder seemed.
    bool isSpent() const { return mBound.hasExpired(); }
    int remainingMs() const { return int(mSilence.remainingTime()); }

private:
    QDeadlineTimer silence() const { return std::min(QDeadlineTimer(patienceMs), mBound); }

    QDeadlineTimer mBound;
    QDeadlineTimer mSilence;
};

/// The processor time that a process's main thread, which runs its event loop, has taken so far, in clock ticks; -1
/// where it cannot be read.
qint64 mainThreadTicks(qint64 pid) {
    QFile stat(QString("/proc/%1/task/%1/stat").arg(pid));
    if (pid <= 0 || !PlainFile::open(stat, stat.fileName()))
        return -1;
    const QByteArray line = stat.read(4096);
    // The name, in parentheses, may hold anything. After it come the state, and as the 12th and 13th fields the user
    // and system times.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

/// Whether the holder of the guard is at work: its event loop is busy, with the start or with something long, such as
/// building a window on a loaded machine, and will answer once it is done. One that is stopped, or waits for something
/// that does not come, takes no processor time.
class HolderWatch {
public:
    explicit HolderWatch(qint64 pid = 0) : mPid(pid), mTicks(mainThreadTicks(pid)) {}
    qint64 pid() const { return mPid; }
    bool isAtWork() {
        const qint64 ticks = mainThreadTicks(mPid);
        const bool moved = ticks > mTicks && mTicks >= 0 && !mIsDeaf;
        mTicks = ticks;
        return moved;
    }
    /// It hung up without an answer: whatever it is at work with, it does not hear the message.
    void hungUp() { mIsDeaf = true; }

private:
    qint64 mPid;
    qint64 mTicks;
    bool mIsDeaf = false;
};

/// The process that the guard names, or 0. Its first line is the number; what is no regular file is not read.
qint64 holderOf(const QString& guardPath) {
    QFile guard;
    return PlainFile::open(guard, guardPath) ? guard.readLine(32).trimmed().toLongLong() : 0;
}

/// How often a start that waits for an answer looks whether the holder is at work.
constexpr int watchIntervalMs = 500;

/// Asks the holder of the guard to come to the front. Its silence lasts as long as it is at work, within the bound.
/// Where no answer comes, `found` says what was found instead.
Reply sendActivate(const ActivationSocket::Address& address, Patience& patience, HolderWatch& holder, QString* found) {
    QLocalSocket socket;
    socket.connectToServer(QFile::decodeName(address.name()));
    if (!socket.waitForConnected(patience.remainingMs())) {
        *found = ActivationSocket::whatIsAt(address);
        return Reply::None;
    }
    socket.write(activateMessage);
    // One that is starting answers without waiting for the message, and may have hung up before it was written.
    socket.waitForBytesWritten(patience.remainingMs());
    QByteArray reply;
    while ((reply += socket.read(activatedReplySize - reply.size())).size() < activatedReplySize &&
           reply != startingReply) {
        if (socket.waitForReadyRead(std::min(watchIntervalMs, patience.remainingMs())) || socket.bytesAvailable() > 0)
            continue;
        // A hang-up is no answer, whatever the holder is busy with.
        if (socket.state() != QLocalSocket::ConnectedState) {
            holder.hungUp();
            *found = "it hangs up without answering";
            break;
        }
        const bool atWork = holder.isAtWork();
        if (atWork)
            patience.renew();
        // Cut short by the bound, it is as it was found before.
        if (!patience.isSpent() || found->isEmpty())
            *found = atWork ? "its main thread is at work, and says nothing"
                            : "it says nothing, and its main thread takes no processor time";
        if (patience.hasExpired())
            break;
    }
    return reply == activatedReply ? Reply::Activated : reply == startingReply ? Reply::Starting : Reply::None;
}

} // namespace

SingleInstanceManager& SingleInstanceManager::instance() {
    static SingleInstanceManager manager;
    return manager;
}

SingleInstanceManager::SingleInstanceManager() {
    qAddPostRoutine([] { instance().release(); });
}

SingleInstanceManager::~SingleInstanceManager() = default;

QString SingleInstanceManager::socketPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : pathIn(folder, ".socket");
}

bool SingleInstanceManager::check(std::chrono::milliseconds wait) {
    if (mGuard && mGuard->isLocked())
        return true;

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        mRefusal = {Refusal::Cause::NoRuntimeFolder, runtimeFolderCandidates()};
        qWarning().noquote() << "SingleInstanceManager::check //the guard cannot be made, since no runtime folder can "
                                "be used:"
                             << mRefusal.folders.join(", ");
        return false;
    }

    mSocketPath = pathIn(folder, ".socket");
    mSocketAddress = std::make_unique<ActivationSocket::Address>(mSocketPath);
    // The guard's holder does not listen while it is just taking the guard or just ending, and says so while it starts.
    Patience patience(wait);
    HolderWatch holder;
    QString found;
    for (int notMadeInARow = 0;;) {
        const Attempt attempt = takeGuard(folder);
        if (attempt == Attempt::Taken)
            break;
        Reply reply = Reply::None;
        if (attempt == Attempt::HeldElsewhere) {
            if (const qint64 pid = holderOf(pathIn(folder, ".lock")); pid != holder.pid())
                holder = HolderWatch(pid);
            reply = sendActivate(*mSocketAddress, patience, holder, &found);
        }
        // Nothing has been changed yet, and exit() would destroy statics under the living application object.
        if (reply == Reply::Activated)
            std::_Exit(EXIT_SUCCESS);
        if (reply == Reply::Starting) {
            found = "it says that it is starting";
            patience.renew();
            if (!patience.isSpent()) {
                QThread::msleep(startingPauseMs);
                continue;
            }
        }
        notMadeInARow = attempt == Attempt::NotMade ? notMadeInARow + 1 : 0;
        if (notMadeInARow == notMadeAttempts || (notMadeInARow > 0 && patience.hasExpired())) {
            mRefusal = {Refusal::Cause::NoGuard, {folder}};
            qWarning().noquote() << "SingleInstanceManager::check //the guard cannot be made in" << folder + ':'
                                 << mGuardFailure;
            return false;
        }
        if (patience.hasExpired()) {
            mRefusal = {Refusal::Cause::Unanswered, {}};
            const QString within = patience.isSpent() ? QString(" within %1 s").arg(double(wait.count()) / 1000) : "";
            qWarning().noquote() << QString("SingleInstanceManager::check //the instance that holds the guard (process "
                                            "%1) does not answer%2: %3")
                                        .arg(holder.pid())
                                        .arg(within, found);
            return false;
        }
        QThread::msleep(retryPauseMs);
    }
    listen();
    mListenCheck.callOnTimeout(this, &SingleInstanceManager::keepListening);
    mListenCheck.start(listenCheckInterval);
    mNextTurn.setSingleShot(true);
    mNextTurn.callOnTimeout(this, &SingleInstanceManager::in_mServer_newConnection);
    trayIcon().show();
    mIdle = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (window())
            QMetaObject::invokeMethod(this, &SingleInstanceManager::answerFromTheWindow, Qt::QueuedConnection);
    });
    return true;
}

void SingleInstanceManager::setTrayIcon(const QString& path) {
    trayIcon().setIcon(QIcon(path));
}

QWidget* SingleInstanceManager::window() const {
    QWidget* window = AppSettingsSubject::mInstance.mainWindow();
    return window ? window : mConnector.data();
}

bool SingleInstanceManager::activate() {
    QWidget* window = this->window();
    if (!window)
        return false;

    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

TrayIcon& SingleInstanceManager::trayIcon() {
    if (!mTrayIcon) {
        mTrayIcon = std::make_unique<TrayIcon>();
        connect(mTrayIcon.get(), &TrayIcon::showRequested, this, &SingleInstanceManager::activate);
    }
    return *mTrayIcon;
}

SingleInstanceManager::Attempt SingleInstanceManager::takeGuard(const QString& folder) {
    const StartsLock otherStarts(pathIn(folder, ".starts"));
    if (!otherStarts.isOpen())
        return notMade("the starts' lock cannot be made: " + otherStarts.error());
    if (otherStarts.isBusy())
        return Attempt::HeldElsewhere;
    if (otherStarts.isUnsupported() && !std::exchange(mStartsLockFailureLogged, true))
        qWarning().noquote() << "SingleInstanceManager::check //other starts cannot be kept out of" << folder + ':'
                             << otherStarts.error();
    return takeGuardInPlace(pathIn(folder, ".lock"));
}

/// A guard that a process left as it died is taken over, and so is one that names no process.
SingleInstanceManager::Attempt SingleInstanceManager::takeGuardInPlace(const QString& path) {
    if (!clearPlaceOfGuard(path))
        return notMade("what stands in its place cannot be cleared away");
    mGuard = std::make_unique<QLockFile>(path);
    mGuard->setStaleLockTime(0);
    errno = 0;
    if (mGuard->tryLock())
        return Attempt::Taken;
    // QLockFile returns at once when it cannot create the file, and so leaves the reason.
    const QString why = errno == 0 ? QString("the lock file cannot be created") : qt_error_string(errno);
    if (mGuard->error() != QLockFile::LockFailedError)
        return notMade(why);
    if (!isOwnerless(path))
        return Attempt::HeldElsewhere;

    qWarning("SingleInstanceManager::check //the guard names no process, and is taken over");
    if (!mGuard->removeStaleLockFile() || !clearPlaceOfGuard(path))
        return notMade("the lock there names no process, and cannot be removed");
    if (mGuard->tryLock())
        return Attempt::Taken;
    return mGuard->error() == QLockFile::LockFailedError ? Attempt::HeldElsewhere
                                                         : notMade("the lock file cannot be created");
}

/// A lock that names no process was left half written, or put there: no process holds it, and since nobody can tell
/// that it is stale, it would keep every start out. It is taken over once it is old enough not to be one that another
/// start has only just created and not yet filled.
bool SingleInstanceManager::isOwnerless(const QString& path) const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (mGuard->getLockInfo(&pid, &host, &application))
        return false;
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() && qAbs(written.msecsTo(QDateTime::currentDateTime())) > ownerlessGuardAgeMs;
}

SingleInstanceManager::Attempt SingleInstanceManager::notMade(const QString& why) {
    mGuardFailure = why;
    return Attempt::NotMade;
}

/// Listens from the moment that the guard is held, so that a second start can tell one that is starting from one
/// that is stuck. Until the window answers, the start answerer does.
void SingleInstanceManager::listen() {
    QString why;
    const int descriptor = ActivationSocket::listenAt(*mSocketAddress, &why);
    if (descriptor < 0) {
        if (!std::exchange(mListenFailureLogged, true))
            qWarning().noquote() << "SingleInstanceManager::check //failed to listen at" << mSocketPath + ':' << why;
        return;
    }
    if (mWindowAnswers)
        serveFrom(descriptor);
    else
        mStartAnswerer = std::make_unique<StartAnswerer>(descriptor);
}

void SingleInstanceManager::serveFrom(int descriptor) {
    mServer = std::make_unique<QLocalServer>();
    // Qt stops accepting while this many connections wait to be taken.
    mServer->setMaxPendingConnections(connectionLimit);
    connect(mServer.get(), &QLocalServer::newConnection, this, &SingleInstanceManager::in_mServer_newConnection);
    if (mServer->listen(qintptr(descriptor))) {
        mListenFailureLogged = false;
        return;
    }
    ::close(descriptor);
    if (!std::exchange(mListenFailureLogged, true))
        qWarning().noquote() << "SingleInstanceManager::check //failed to listen:" << mServer->errorString();
}

/// The window can come to the front once there is one and the event loop has nothing else to do: the first turns of
/// the loop show the connector and may take long on a loaded machine.
void SingleInstanceManager::answerFromTheWindow() {
    if (mWindowAnswers || !mGuard || !mGuard->isLocked() || !window())
        return;
    disconnect(mIdle);
    mWindowAnswers = true;
    if (const std::unique_ptr<StartAnswerer> answerer = std::move(mStartAnswerer))
        serveFrom(answerer->handOver());
}

/// Without a server, a second start could not find this one.
void SingleInstanceManager::keepListening() {
    if (mStartAnswerer || (mServer && mServer->isListening()))
        return;
    if (mServer && !mListenFailureLogged)
        qWarning().noquote() << "SingleInstanceManager::check //the local server stopped:" << mServer->errorString();
    mServer.reset();
    listen();
}

void SingleInstanceManager::in_mServer_newConnection() {
    while (mServer->hasPendingConnections() && makeRoom())
        serve(mServer->nextPendingConnection());
}

/// When as many wait for their word as may, the one that has waited longest is cut off once its turn is over. Until
/// then, false; the connections that wait to be taken are looked at again at that moment.
bool SingleInstanceManager::makeRoom() {
    if (mWaiting.size() < connectionLimit)
        return true;
    const Waiting longest = mWaiting.first();
    if (!longest.turnEnds.hasExpired()) {
        mNextTurn.start(std::chrono::ceil<std::chrono::milliseconds>(longest.turnEnds.remainingTimeAsDuration()));
        return false;
    }
    cutOff(longest.socket);
    return true;
}

/// A connection that waited to be taken holds its word already, and its signal that the word came has gone unheard.
void SingleInstanceManager::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(connectionDeadline, socket, [this, socket] { cutOff(socket); });
    if (answer(socket))
        return;
    if (socket->state() != QLocalSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }

    mWaiting.append({socket, QDeadlineTimer(turnLength)});
    connect(socket, &QObject::destroyed, this, [this, socket] {
        forget(socket);
        if (mServer)
            in_mServer_newConnection();
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (answer(socket))
            forget(socket);
    });
}

/// True once the connection has said its word, whatever it was; it is closing then.
bool SingleInstanceManager::answer(QLocalSocket* socket) {
    if (socket->bytesAvailable() < activateMessageSize)
        return false;
    if (socket->readAll().trimmed() == activateMessage && activate() &&
        socket->state() == QLocalSocket::ConnectedState) {
        socket->write(activatedReply);
        socket->flush();
    }
    socket->disconnectFromServer();
    if (socket->state() == QLocalSocket::UnconnectedState)
        socket->deleteLater();
    return true;
}

void SingleInstanceManager::cutOff(QLocalSocket* socket) {
    forget(socket);
    socket->abort();
    socket->deleteLater();
}

void SingleInstanceManager::forget(const QLocalSocket* socket) {
    mWaiting.removeIf([socket](const Waiting& waiting) { return waiting.socket == socket; });
}

void SingleInstanceManager::release() {
    mListenCheck.stop();
    mNextTurn.stop();
    mTrayIcon.reset();
    // Qt's server removes its socket as it closes, and the guard is still held, so the socket is this one's.
    if (mStartAnswerer) {
        mStartAnswerer.reset();
        QFile::remove(mSocketPath);
    }
    mServer.reset();
    mSocketAddress.reset();
    mGuard.reset();
}
