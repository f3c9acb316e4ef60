/*
 * Cuts the connection while the window and the simulated device are still busy with each other:
 * during the handshake, a workspace load and a firmware upgrade. Each case leaves an edit in the
 * workspace and builds an Unplugging before the first cut; that object then checks the orderly end
 * after the cuts and the return at the close. The cuts are timed by events, such as a signal, a
 * window just built or a changed stage, and a weak pointer tells when a window is gone.
 */
#include "Gestures.h"
#include "MainWindow_Q91.h"
#include "PageProgram.h"
#include "TestMain.h"
#include "Unplugging.h"
#include "UpdaterFirmwareQ1.h"

#include <QSlider>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

using View = DeviceConnectorViewBase;

const QString newerFirmware = "74.02.33.36.23";

void awaitView(PageProgram& program, View::Page page) {
    program.await([&] { return program.connector().view()->currentPage() == page; });
}

/// Leaves a change in the workspace that the device does not hold.
void startAndEdit(PageProgram& program) {
    program.start();
    Gestures::notches(Children::named(program.page(), "Mixer_IN12")->findChild<QSlider*>(), -3);
    program.settle();
}

/// Runs the script on the firmware offer of the next connection. The loading overlay is modal too.
void onOffer(QTimer& watch, const std::function<void(QWidget&)>& script) {
    // Polls every millisecond and passes over other modal widgets until a MessageBoxS3M1 is in
    // front. The script is copied into the slot, but the timer is held by reference.
    watch.callOnTimeout([&watch, script] {
        if (QWidget* box = QApplication::activeModalWidget(); box && box->inherits("MessageBoxS3M1")) {
            // Stopped first, as a script that runs the event loop could otherwise be called again
            // for the same box.
            watch.stop();
            script(*box);
        }
    });
    watch.start(1);
}

void offerFirmware(PageProgram& program) {
    program.simulation.platform().updateServer().offerFirmware(newerFirmware);
    QVERIFY(UpdaterFirmwareQ1::instance().fetchUpdateData());
}

} // namespace

/// The cable is pulled in the middle of an exchange with the device.
class tst_UnpluggingMidway : public QObject {
    Q_OBJECT

private slots:
    void duringTheHandshake_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Q91") << "pro";
        QTest::newRow("J35") << "j35";
    }

    void duringTheHandshake() {
        QFETCH(QString, page);
        PageProgram program(page);
        startAndEdit(program);
        const Unplugging unplugging(program);
        program.simulation->unplug();
        unplugging.verifyOrderlyEnd();

        // The next window has this done to it as soon as it is built.
        const auto plugInUntil = [&](const std::function<void(ConsoleWindow&)>& prepare) {
            // Empty means not built yet; a null pointer inside means built and destroyed. A bare
            // QPointer could not tell the two apart, and the wait below would end before there was
            // a window.
            std::optional<QPointer<QWidget>> built;
            program.connector().registerModel(program.simulation->productName(), [&](DeviceConnector*) {
                ConsoleWindow* window =
                    program.isQ91() ? static_cast<ConsoleWindow*>(new MainWindow_Q91) : new MainWindow_J35;
                built = window;
                // Runs inside the factory, before the connector is handed the window, so a cut
                // made right here comes before the connector can do anything with it.
                prepare(*window);
                return window;
            });
            program.simulation->plugIn();
            program.await([&] { return built && built->isNull(); });
            unplugging.verifyOrderlyEnd();
        };
        const auto unplug = [&] { program.simulation->unplug(); };

        // Listed, but gone before it is opened.
        plugInUntil([&](ConsoleWindow&) { unplug(); });
        // Opened and asked, without an answer.
        program.simulation->setConduct(SimulatedInterface::Conduct::Silent);
        // The zero delay puts the cut off to a later pass of the event loop, after the factory has
        // returned. With the window as context, it is dropped if the window goes first.
        plugInUntil([&](ConsoleWindow& window) { QTimer::singleShot(0, &window, unplug); });
        // Between its answer and its state, with the window's first load still to be sent.
        program.simulation->setConduct(SimulatedInterface::Conduct::Normal);
        plugInUntil([&](ConsoleWindow& window) { connect(&window.device(), &DeviceType1::newFrameReceived, unplug); });

        // The factories registered above hold references to locals of plugInUntil that are gone by
        // now, so the real ones have to be back before the last plug-in.
        program.connector().registerModel<MainWindow_Q91>("Q91");
        program.connector().registerModel<MainWindow_J35>("J35");
        unplugging.verifyReturn();
    }

    void duringAWorkspaceLoad() {
        PageProgram program("pro");
        startAndEdit(program);
        // Taken from an undisturbed reopening, as the measure for the load after the reconnection:
        // the same entries beginning with 3, in the same order.
        const QStringList whole = program.reopenWorkspace().filter(QRegularExpression("^3"));
        const Unplugging unplugging(program);

        // The device stops taking reports, so most of the load is still queued.
        program.simulation->setConduct(SimulatedInterface::Conduct::WritesStall);
        connect(&program.part<StripBase>("PageProf/Mixer_AUX"), &StripBase::attributeChanged,
                [&] { program.simulation->unplug(); });
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        QVERIFY(workspaces.modifyWorkspace(workspaces.openWorkspaceName(), WorkspaceSubject::EditDirectly));
        unplugging.verifyOrderlyEnd();

        // Normal conduct has to be back before the plug-in, or the new window's load would stall
        // as well.
        program.simulation->setConduct(SimulatedInterface::Conduct::Normal);
        program.simulation->plugIn();
        program.awaitWindow();
        QCOMPARE(program.settle().filter(QRegularExpression("^3")), whole);
        unplugging.verifyReturn();
    }

    void duringAFirmwareUpgrade() {
        PageProgram program("pro");
        startAndEdit(program);
        const Unplugging unplugging(program);
        SimulatedBootloader& bootloader = program.simulation.platform().bootloader();
        program.simulation->unplug();
        unplugging.verifyOrderlyEnd();
        offerFirmware(program);

        const auto plugInForOffer = [&](const std::function<void(QWidget&)>& answer) {
            std::optional<QPointer<QWidget>> window;
            QTimer watch;
            onOffer(watch, [&](QWidget& offer) {
                window = &program.window();
                answer(offer);
            });
            program.simulation->plugIn();
            program.await([&] { return window && window->isNull(); });
            unplugging.verifyOrderlyEnd();
        };

        // Under the offer.
        plugInForOffer([&](QWidget&) { program.simulation->unplug(); });

        // While it restarts into its bootloader, where it is found the next time.
        program.simulation->setRestartTime(1h);
        QTimer pull;
        pull.callOnTimeout([&] {
            if (program.simulation->stage() != SimulatedInterface::Stage::Application)
                program.simulation->unplug();
        });
        plugInForOffer([&](QWidget& offer) {
            program.window().restartWatch().setReturnLimit(100ms);
            Children::click(offer, "buttonUpdate");
            pull.start(0);
        });
        // Left running, this timer would pull the cable again at the next plug-in, as the
        // bootloader stage is not the application either.
        pull.stop();
        program.simulation->setRestartTime(300ms);
        program.simulation->restartInto(SimulatedInterface::Stage::Bootloader);
        QCOMPARE(program.connector().view()->currentPage(), View::NoDevice);

        // With part of the image written. The factory page is the way back from there too.
        const auto updateFromFactoryPage = [&](SimulatedBootloader::Conduct conduct, View::Page outcome) {
            bootloader.setConduct(conduct);
            program.simulation->plugIn();
            program.awaitWindow();
            QCOMPARE(program.page().objectName(), "PageFcty");
            Children::click(program.page(), "PageFctyPushButton1");
            awaitView(program, outcome);
            Unplugging::verifyConnectorAlone(program);
        };
        // The broken write has to leave this version in place; the normal run after it has to
        // bring 74.02.33.36.23.
        const QString oldFirmware = program.simulation->firmwareVersion();
        updateFromFactoryPage(SimulatedBootloader::Conduct::Unplugs, View::FirmwareUpdateFailed);
        QCOMPARE(program.simulation->firmwareVersion(), oldFirmware);
        Children::click(program.connector(), "PageBPushButton");

        updateFromFactoryPage(SimulatedBootloader::Conduct::Normal, View::FirmwareUpdateDone);
        QCOMPARE(program.simulation->firmwareVersion(), newerFirmware);
        Children::click(program.connector(), "PageCPushButton");
        // The Unplugging built before the first cut judges the state after all three breaks.
        unplugging.verifyReturn();
    }
};

QCC_TEST_MAIN(tst_UnpluggingMidway)
#include "tst_UnpluggingMidway.moc"
