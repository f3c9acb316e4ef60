#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

/// The program's icon in the system tray: the way back to a closed window, and the only way to quit.
class TrayIcon : public QSystemTrayIcon {
    Q_OBJECT

public:
    explicit TrayIcon(QObject* parent = nullptr);

signals:
    void showRequested();

private:
    void translate();

    QMenu mMenu;
    QAction* mShow;
    QAction* mQuit;
};
