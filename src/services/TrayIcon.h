#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

/// The program's icon in the system tray: the way back to a closed window, and the way to quit.
class TrayIcon : public QSystemTrayIcon {
    Q_OBJECT

public:
    explicit TrayIcon(QObject* parent = nullptr);

    /// Whether a window that the user closes can wait in the tray. Where it cannot, closing it quits.
    static bool canKeepWindows();

    /// Ends the program: the event loop returns, and what its windows hold is written as they go.
    static void quit();

signals:
    void showRequested();

private:
    void translate();

    QMenu mMenu;
    QAction* mShow;
    QAction* mQuit;
};
