#pragma once

#include "Children.h"
#include "ConsoleWindow.h"
#include "Launcher.h"
#include "SettingsStore.h"
#include "Simulation.h"
#include "WorkspaceSubject.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <functional>
#include <optional>

/// The whole program on a simulated interface. It starts without workspaces, from the default settings and those given.
class ConsoleProgram {
public:
    ConsoleProgram(const SimulationSetup& setup, const QVariantMap& settings) : simulation(setup) {
        WorkspaceSubject::mInstance.closeWorkspace();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace").removeRecursively();
        SettingsStore::clear();
        mLauncher.emplace();
        for (const auto& [key, value] : settings.asKeyValueRange())
            SettingsStore::setValue(key, value);
    }

    DeviceConnector& connector() { return mLauncher->connector(); }
    bool isConnected() { return connector().mainWindow() && connector().mainWindow()->isVisible(); }
    ConsoleWindow& window() { return *qobject_cast<ConsoleWindow*>(connector().mainWindow()); }

    /// Returns after the update check.
    void launch() { mLauncher->start({{simulation->productName(), {"0x152A", "0x875C"}}}); }

    void awaitWindow() {
        await([this] { return connector().mainWindow() && !connector().mainWindow()->isRetired(); });
        // No timer may run meanwhile: on a slow machine the handshake would be repeated, and the page activated twice.
        for (const QDeadlineTimer deadline(patienceMs); !isConnected(); QThread::msleep(1)) {
            if (deadline.hasExpired())
                qFatal("The device did not answer");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
    }

    /// Returns, with what was sent until then, once the window shows the device's state.
    QStringList start() {
        launch();
        awaitWindow();
        return settle();
    }

    /// Quits the program and starts it again, on the settings and workspaces that it left. Returns what the new window
    /// has sent.
    QStringList restart() {
        mLauncher.reset();
        WorkspaceSubject::mInstance.closeWorkspace();
        simulation.restart();
        mLauncher.emplace();
        return start();
    }

    /// Pulls the cable and plugs it in again. Returns what the new window has sent.
    QStringList reconnect() {
        const QPointer<QWidget> before = &window();
        simulation->unplug();
        await([&before] { return before.isNull(); });
        simulation.take();
        simulation->plugIn();
        awaitWindow();
        return settle();
    }

    /// A widget by the object names on the way to it: "PageLive/Input_IN1/widgetDial".
    template <typename Part = QWidget>
    Part& part(const QString& path) {
        QStringList names = path.split('/');
        const QString last = names.takeLast();
        const QWidget* parent = &window();
        for (const QString& name : std::as_const(names))
            parent = Children::named(*parent, name);
        return *Children::named<Part>(*parent, last);
    }

    int pageIndex() { return part<QStackedWidget>("stackedWidget").currentIndex(); }

    /// A value of the open workspace.
    static QString stored(const QString& group, const QString& key) {
        const QVariant value = WorkspaceSubject::mInstance.store()->value(group, key);
        return value.typeId() == QMetaType::QVariantList ? value.toStringList().join('|') : value.toString();
    }

    /// Opens the workspace that is open once more, as the head bar does. Returns what was sent.
    QStringList reopenWorkspace() {
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        workspaces.modifyWorkspace(workspaces.openWorkspaceName(), WorkspaceSubject::EditDirectly);
        return settle();
    }

    /// Has the device report a value, and returns what the window sent in answer.
    QStringList report(quint16 id, qint32 value) {
        simulation->injectFrame(id, value);
        return settle();
    }

    /// Waits until the device has everything that was sent, and the window everything that was answered. Returns the
    /// commands since the last call, of which the heartbeats are left out unless they are asked for.
    QStringList settle(bool withHeartBeats = false) {
        QStringList commands;
        // An answer can make the window send, and the device answer again.
        for (QStringList more{{}}; !more.isEmpty(); commands += more) {
            commands += takeSent();
            awaitAnswers();
            more = takeSent();
        }
        if (!withHeartBeats)
            commands.removeAll(simulation->productName() == u"Q91" ? "1124=1" : "110B=1");
        return commands;
    }

    /// Looks every millisecond: the simulated interface answers within one, and a test waits for thousands of answers,
    /// where QTest::qWaitFor() would sleep ten between its looks.
    static void await(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(patienceMs); !condition(); QThread::msleep(1)) {
            if (deadline.hasExpired())
                qFatal("The program did not get there");
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Simulation simulation;

private:
    static constexpr int patienceMs = 60'000;
    /// Neither model has a use for it, so it marks a place in the stream.
    static constexpr quint16 markerId = 0xFFFF;

    QStringList takeSent() {
        const QString marker = Simulation::text(markerId, 0);
        window().device().sendFrame({markerId, 0});
        QStringList commands;
        await([&] { return (commands += simulation.take()).contains(marker); });
        commands.removeAll(marker);
        return commands;
    }

    void awaitAnswers() {
        bool arrived = false;
        const QObject listener;
        QObject::connect(&window().device(), &DeviceType1::newFrameReceived, &listener,
                         [&arrived](DeviceType1::FrameInfo frame) { arrived |= frame.id == markerId; });
        simulation->injectFrame(markerId, 0);
        await([&arrived] { return arrived; });
    }

    std::optional<Launcher> mLauncher;
};
