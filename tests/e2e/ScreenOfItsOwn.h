#pragma once

#include "Daemon.h"
#include "SettingsStore.h"

#include <QComboBox>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

/// An X server of the test's own with one screen of a size, such as "1920x1080", and a window manager on it, which
/// puts a frame around the main window and may place it where it likes.
class ScreenOfItsOwn {
public:
    static constexpr int patienceMs = Daemon::patienceMs;

    explicit ScreenOfItsOwn(const QString& size)
        : mServer(size + "x24"), mWindowManager("openbox", {"--sm-disable", "--startup", "echo ready"}) {}

    static QRect freeArea(const QWidget& window) { return window.screen()->availableGeometry(); }

    /// Whether all of the window, frame and all, lies on its screen, once the window manager has framed it.
    static bool isWhollyOnItsScreen(const QWidget& window) {
        return window.frameGeometry().height() > window.height() && freeArea(window).contains(window.frameGeometry());
    }

    static QString storedScale() { return SettingsStore::value("ScaleFactor").toString(); }

    /// What the settings' scale list shows.
    static QString listedScale(QWidget& settings) {
        for (const QComboBox* list : settings.findChildren<QComboBox*>()) {
            if (list->findText("200%") >= 0)
                return list->currentText();
        }
        qFatal("The settings have no scale list");
    }

private:
    OwnXServer mServer;
    Daemon mWindowManager;
};
