#pragma once

#include "Children.h"
#include "Launcher.h"
#include "MainWindow_J35.h"
#include "Simulation.h"
#include "WorkspaceSubject.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <optional>

/// The whole program on a simulated J35. No device name selects that model's window, so this registers it.
/// It starts from no workspace and from these settings.
class J35Program {
public:
    explicit J35Program(const QVariantMap& settings = {}, bool factoryFresh = false)
        : simulation({.model = SimulationSetup::J35, .factoryFresh = factoryFresh}) {
        WorkspaceSubject::mInstance.closeWorkspace();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace/J35").removeRecursively();
        QSettings().clear();
        mLauncher.emplace();
        for (const auto& [key, value] : settings.asKeyValueRange())
            QSettings().setValue(key, value);
        connector().registerModel<MainWindow_J35>("J35");
    }

    void launch() { mLauncher->start({{"J35", {"0x152A", "0x875C"}}}); }

    /// Returns once the window shows.
    MainWindow_J35& start() {
        launch();
        await([this] { return isConnected(); });
        return window();
    }

    /// Returns once the window also shows the device's state. What was sent until then is dropped.
    void startAndSynchronise() {
        start();
        // On a slow machine the handshake is repeated, and each answer leads to another synchronisation.
        while (sent().contains("1109=1"))
            awaitAnswers();
    }

    DeviceConnector& connector() { return mLauncher->connector(); }
    bool isConnected() { return connector().mainWindow() && connector().mainWindow()->isVisible(); }
    MainWindow_J35& window() { return *qobject_cast<MainWindow_J35*>(connector().mainWindow()); }

    /// A page, field, strip or pop-up by its object name.
    template <typename Part = QWidget>
    Part& part(const QString& name) {
        return *Children::named<Part>(window(), name);
    }

    /// A frame as the reader thread delivers it, without the wait.
    void report(quint16 id, qint32 value) { window().in_mDevice_newFrameReceived({id, value}); }

    /// What the window has sent since the last call, heartbeats left out unless they are asked for.
    QStringList sent(bool withHeartBeats = false) {
        // A setting that the window never sends marks the end.
        constexpr quint16 markerId = 0x1113;
        emit part<Page>("PageProf").headChanged("SettingsDevice", "Sa_device_language", "0");
        const QString marker = Simulation::text(markerId, 0);
        QStringList commands;
        await([&] { return (commands += simulation.take()).contains(marker); });
        commands.removeAll(marker);
        if (!withHeartBeats)
            commands.removeAll("110B=1");
        return commands;
    }

    static void await(const std::function<bool()>& condition) {
        if (!QTest::qWaitFor(condition, 30'000))
            qFatal("The J35 program did not get there");
    }

    Simulation simulation;

private:
    /// Returns once the window has taken everything that the device has said so far.
    void awaitAnswers() {
        constexpr quint16 secondInputGain = 0x2205;
        const qint32 gain = simulation->value(secondInputGain);
        for (const qint32 mark : {gain + 1, gain}) {
            // Sent until it is seen, since a further synchronisation may overwrite it at once.
            await([&] {
                const bool seen = part<StripBase>("Input_IN2").storedInt(u"GAIN") == mark;
                if (!seen)
                    simulation->injectFrame(secondInputGain, mark);
                return seen;
            });
        }
    }

    std::optional<Launcher> mLauncher;
};
