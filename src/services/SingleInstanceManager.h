#pragma once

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
    /// the front and ends this process with exit code 0; returns false when it holds the guard but does not answer.
    bool check();

    void setTrayIcon(const QString& path);

    /// The window to bring back while there is no main window.
    void setConnector(QWidget* connector) { mConnector = connector; }

    /// Shows the main window, or else the connector, in front of the others.
    void activate();

    /// Created on first use.
    TrayIcon& trayIcon();

private:
    SingleInstanceManager();
    ~SingleInstanceManager() override;

    bool takeGuard();
    void listen();
    void keepListening();
    void in_mServer_newConnection();
    void readActivation(QLocalSocket* socket);
    void release();

    std::unique_ptr<QLockFile> mGuard;
    std::unique_ptr<QLocalServer> mServer;
    QTimer mListenCheck;
    bool mListenFailureLogged = false;
    int mOpenConnections = 0;
    std::unique_ptr<TrayIcon> mTrayIcon;
    QPointer<QWidget> mConnector;
};
