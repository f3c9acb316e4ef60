#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class TrayIcon;

/// Sees to it that a user runs the program once, and brings that one's window back on request.
class SingleInstanceManager : public QObject {
    Q_OBJECT

public:
    static SingleInstanceManager& instance();

    /// Becomes the running instance, shows the tray icon and returns true. If there is one already, asks it to come to
    /// the front and ends this process with exit code 0 once it answers; returns false when it holds the guard but does
    /// not answer.
    bool check();

    void setTrayIcon(const QString& path);

    /// The window to bring back while there is no main window.
    void setConnector(QWidget* connector) { mConnector = connector; }

    /// Shows the main window, or else the connector, in front of the others. False while there is neither.
    bool activate();

    /// Created on first use.
    TrayIcon& trayIcon();

private:
    SingleInstanceManager();
    ~SingleInstanceManager() override;

    bool takeGuard();
    bool isOwnerless(const QString& path) const;
    bool takeOwnerless();
    void listen();
    void keepListening();
    void in_mServer_newConnection();
    bool makeRoom();
    void serve(QLocalSocket* socket);
    bool answer(QLocalSocket* socket);
    void cutOff(QLocalSocket* socket);
    void forget(const QLocalSocket* socket);
    void release();

    /// A connection that has yet to say its word, and when its turn is over.
    struct Waiting {
        QLocalSocket* socket;
        QDeadlineTimer turnEnds;
    };

    std::unique_ptr<QLockFile> mGuard;
    std::unique_ptr<QLocalServer> mServer;
    QTimer mListenCheck;
    bool mListenFailureLogged = false;
    /// The longest waiting first.
    QList<Waiting> mWaiting;
    QTimer mNextTurn;
    std::unique_ptr<TrayIcon> mTrayIcon;
    QPointer<QWidget> mConnector;
};
