#include "SingleInstanceManager.h"

#include "AppSettingsSubject.h"
#include "TrayIcon.h"

#include <QCoreApplication>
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

#include <cstdlib>
#include <utility>

namespace {

constexpr char activateMessage[] = "ACTIVATE";
constexpr qint64 activateMessageSize = sizeof(activateMessage) - 1;

constexpr int patienceMs = 3000;
constexpr int retryPauseMs = 20;

/// Each costs a descriptor, and the program needs its descriptors for its files and its device. Those beyond wait.
constexpr int connectionLimit = 16;
/// A second start says what it has to say at once. Whoever keeps a connection open longer is cut off.
constexpr std::chrono::milliseconds connectionDeadline{1000};
/// A server that fails to accept a connection, for want of descriptors, closes itself.
constexpr std::chrono::seconds listenCheckInterval{1};

/// Only a lock file can be the guard. Whatever else bears its name was left there or put there, and is no guard: a FIFO
/// would block the reading that tells whose lock it is, and a folder could never be taken. It is cleared away without
/// being followed: a link goes, not what it names, and a folder that holds anything is moved aside whole. True when the
/// place is free or holds a file.
bool clearPlaceOfGuard(const QString& path) {
    const QFileInfo entry(path);
    if (!entry.isSymLink() && (entry.isFile() || !entry.exists()))
        return true;
    if (entry.isSymLink() || !entry.isDir()) {
        if (!QFile::remove(path))
            return false;
        qWarning("SingleInstanceManager::check //replaced what stood in place of the guard, which was no file");
        return true;
    }
    if (QDir().rmdir(path)) {
        qWarning("SingleInstanceManager::check //removed an empty folder that stood in place of the guard");
        return true;
    }
    for (int number = 1; number <= 99; ++number) {
        const QString aside = path + '.' + QString::number(number);
        if (QDir().rename(path, aside)) {
            qWarning().noquote()
                << "SingleInstanceManager::check //moved the folder that stood in place of the guard to" << aside;
            return true;
        }
        if (!QFileInfo::exists(aside))
            break;
    }
    return false;
}

/// The running instance hangs up once it has read the message; one that is stuck never does.
bool sendActivate(const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(QCoreApplication::applicationName());
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(activateMessage);
    return socket.waitForBytesWritten(int(deadline.remainingTime())) &&
           (socket.state() == QLocalSocket::UnconnectedState ||
            socket.waitForDisconnected(int(deadline.remainingTime())));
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

bool SingleInstanceManager::check() {
    if (mServer)
        return true;

    // The guard's holder does not listen while it is just starting or just ending.
    const QDeadlineTimer deadline(patienceMs);
    while (!takeGuard()) {
        // Nothing has been changed yet, and exit() would destroy statics under the living application object.
        if (sendActivate(deadline))
            std::_Exit(EXIT_SUCCESS);
        if (deadline.hasExpired()) {
            qWarning("SingleInstanceManager::check //the instance that holds the guard does not answer");
            return false;
        }
        QThread::msleep(retryPauseMs);
    }
    listen();
    mListenCheck.callOnTimeout(this, &SingleInstanceManager::keepListening);
    mListenCheck.start(listenCheckInterval);
    trayIcon().show();
    return true;
}

void SingleInstanceManager::setTrayIcon(const QString& path) {
    trayIcon().setIcon(QIcon(path));
}

void SingleInstanceManager::activate() {
    QWidget* window = AppSettingsSubject::mInstance.mainWindow();
    if (!window)
        window = mConnector;
    if (!window)
        return;

    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

TrayIcon& SingleInstanceManager::trayIcon() {
    if (!mTrayIcon) {
        mTrayIcon = std::make_unique<TrayIcon>();
        connect(mTrayIcon.get(), &TrayIcon::showRequested, this, &SingleInstanceManager::activate);
    }
    return *mTrayIcon;
}

/// False only when a living process holds the guard: that of a dead one is taken over, and a folder that cannot be
/// written is no reason not to start.
bool SingleInstanceManager::takeGuard() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = folder + '/' + QCoreApplication::applicationName() + ".lock";
    if (!clearPlaceOfGuard(path)) {
        qWarning("SingleInstanceManager::check //failed to create the guard");
        return true;
    }
    mGuard = std::make_unique<QLockFile>(path);
    mGuard->setStaleLockTime(0);
    if (mGuard->tryLock())
        return true;
    if (mGuard->error() == QLockFile::LockFailedError)
        return false;
    qWarning("SingleInstanceManager::check //failed to create the guard");
    return true;
}

void SingleInstanceManager::listen() {
    const QString name = QCoreApplication::applicationName();
    QLocalServer::removeServer(name); // We hold the guard, so any socket of this name was left by a crash.

    mServer = std::make_unique<QLocalServer>();
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Qt stops accepting while this many connections wait to be taken.
    mServer->setMaxPendingConnections(connectionLimit);
    connect(mServer.get(), &QLocalServer::newConnection, this, &SingleInstanceManager::in_mServer_newConnection);
    if (mServer->listen(name)) {
        mListenFailureLogged = false;
    } else if (!std::exchange(mListenFailureLogged, true)) {
        qWarning().noquote() << "SingleInstanceManager::check //failed to listen:" << mServer->errorString();
    }
}

/// Without a server, a second start could not find this one.
void SingleInstanceManager::keepListening() {
    if (mServer->isListening())
        return;
    if (!mListenFailureLogged)
        qWarning().noquote() << "SingleInstanceManager::check //the local server stopped:" << mServer->errorString();
    listen();
}

void SingleInstanceManager::in_mServer_newConnection() {
    while (mOpenConnections < connectionLimit) {
        QLocalSocket* socket = mServer->nextPendingConnection();
        if (!socket)
            return;
        ++mOpenConnections;
        connect(socket, &QObject::destroyed, this, [this] {
            --mOpenConnections;
            if (mServer)
                in_mServer_newConnection();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readActivation(socket); });
        QTimer::singleShot(connectionDeadline, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

void SingleInstanceManager::readActivation(QLocalSocket* socket) {
    if (socket->bytesAvailable() < activateMessageSize)
        return;
    if (socket->readAll().trimmed() == activateMessage)
        activate();
    socket->disconnectFromServer();
}

void SingleInstanceManager::release() {
    mListenCheck.stop();
    mTrayIcon.reset();
    mServer.reset();
    mGuard.reset();
}
