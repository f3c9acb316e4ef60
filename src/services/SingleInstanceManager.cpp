#include "SingleInstanceManager.h"

#include "AppSettingsSubject.h"
#include "TrayIcon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>

namespace {

constexpr char activateMessage[] = "ACTIVATE";
constexpr qint64 activateMessageSize = sizeof(activateMessage) - 1;

constexpr int patienceMs = 3000;
constexpr int retryPauseMs = 20;

bool sendActivate() {
    QLocalSocket socket;
    socket.connectToServer(QCoreApplication::applicationName());
    if (!socket.waitForConnected(patienceMs))
        return false;
    socket.write(activateMessage);
    return socket.waitForBytesWritten(patienceMs);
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

void SingleInstanceManager::check() {
    if (mServer)
        return;

    // The guard's holder does not listen while it is just starting or just ending.
    const QDeadlineTimer deadline(patienceMs);
    while (!takeGuard()) {
        // Nothing has been changed yet, and exit() would destroy statics under the living application object.
        if (sendActivate() || deadline.hasExpired())
            std::_Exit(EXIT_SUCCESS);
        QThread::msleep(retryPauseMs);
    }
    listen();
    trayIcon().show();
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
    mGuard = std::make_unique<QLockFile>(folder + '/' + QCoreApplication::applicationName() + ".lock");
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
    connect(mServer.get(), &QLocalServer::newConnection, this, &SingleInstanceManager::in_mServer_newConnection);
    if (!mServer->listen(name))
        qWarning().noquote() << "SingleInstanceManager::check //failed to listen:" << mServer->errorString();
}

void SingleInstanceManager::in_mServer_newConnection() {
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < activateMessageSize)
                return;
            if (socket->readAll().trimmed() == activateMessage)
                activate();
            socket->disconnectFromServer();
        });
    }
}

void SingleInstanceManager::release() {
    mTrayIcon.reset();
    mServer.reset();
    mGuard.reset();
}
