#pragma once

#include "BareMainWindow.h"
#include "Launcher.h"
#include "SettingsStore.h"
#include "Simulation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#define QCC_AWAIT(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, 30'000)

/// The program on a fresh simulation and fresh settings, with a bare window for the Q91.
class Program {
public:
    explicit Program(const SimulationSetup& setup = {}) : simulation(setup) {
        SettingsStore::clear();
        launcher.emplace();
        connector().registerModel<BareMainWindow>("Q91");
    }

    DeviceConnector& connector() { return launcher->connector(); }
    SimulatedUpdateServer& server() const { return simulation.platform().updateServer(); }
    MainWindow_Base* window() { return connector().mainWindow(); }
    bool isConnected() { return window() && window()->isVisible(); }

    int page() { return connector().view()->currentPage(); }
    QString text(const QString& label) { return connector().findChild<QLabel*>(label)->text(); }

    /// Near the left edge, where a check box has its mark.
    void click(const QString& name) {
        auto* button = connector().findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
    }

    Simulation simulation;
    std::optional<Launcher> launcher;
};
