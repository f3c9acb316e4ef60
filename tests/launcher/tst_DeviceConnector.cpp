/*
 * Runs the launcher against a simulated interface and a simulated list of audio devices, and
 * checks which page the connector shows, when it hides and what becomes of the main window. A test
 * builds its own Program, sets up the simulation and settings, and only then starts the launcher.
 * Later changes go through the simulation, and the test waits for the launcher to notice them. The
 * last tests turn to the connector itself: its language, the room for its texts and the typed word
 * that opens the console.
 */
#include "AppSettingsSubject.h"
#include "DebugManager.h"
#include "Program.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "UpdaterFirmwareQ1.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

using View = DeviceConnectorViewBase;

/// Finding the interface, and following its window.
class tst_DeviceConnector : public QObject {
    Q_OBJECT

private slots:
    void waitsForExactlyOneInterface() {
        Program program({.pluggedIn = false});
        SimulatedAudioDevices& audio = program.simulation.platform().audioDevices();
        audio.setOtherDevices({"Other", "Other"});
        program.launcher->start();
        QCOMPARE(program.page(), View::NoDevice);
        QCOMPARE(program.connector().size(), QSize(510, 390));

        // Equal names still count as two devices, so the launcher must not pick one of them.
        audio.setOtherDevices({"Q91", "Q91"});
        QCC_AWAIT(program.page() == View::SeveralDevices);
        audio.setOtherDevices({});
        QCC_AWAIT(program.page() == View::NoDevice);

        program.simulation->plugIn();
        QCC_AWAIT(program.isConnected());
        QCOMPARE(program.page(), View::Connecting);
        QVERIFY(!program.connector().isVisible());
        QCOMPARE(program.window()->windowTitle(), "Q Control Center");
        QVERIFY(!program.window()->windowIcon().pixmap(32).isNull());
    }

    void keepsLookingWhileClosed() {
        Program program({.pluggedIn = false});
        program.launcher->start();
        // Finishing the dialog from code leaves it on the screen; the title bar's button is what
        // hides it.
        program.connector().done(QDialog::Accepted);
        QVERIFY(program.connector().isVisible());
        program.click("titleBarClose");
        QVERIFY(!program.connector().isVisible());

        program.simulation->plugIn();
        QCC_AWAIT(program.isConnected());
    }

    void closingQuitsWhereThereIsNoTray() {
        Program program({.pluggedIn = false});
        program.simulation.platform().setTray(false);
        QTimer closer;
        // run() blocks until the application quits, so the click has to come from a timer inside
        // its loop. Ticks that find the connector hidden do nothing.
        closer.callOnTimeout([&] {
            if (program.connector().isVisible())
                program.click("titleBarClose");
        });
        closer.start(10);
        // The loop would run on without end otherwise.
        QTimer giveUp;
        // An exit code other than 0, so that running out of time fails the comparison below.
        giveUp.callOnTimeout([] { QCoreApplication::exit(7); });
        giveUp.start(20'000);
        QCOMPARE(program.launcher->run(), 0);
    }

    void aModelWithoutAWindowIsLogged() {
        Program program({.model = SimulationSetup::J35});
        // Has to be registered before the start that logs it. The test also fails if the message
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, "DeviceConnector::in_widgetConnectView_attributeChanged // device \"J35\" "
                                           "is not registered in mMainWindowCreators");
        program.launcher->start({{"J35", {"0x152A", "0x875C"}}});
        QVERIFY(!program.window());
    }

    void aRefusalIsShownAndTriedAgain() {
        Program program;
        program.simulation->setConduct(SimulatedInterface::Conduct::Refusing);
        program.launcher->start();
        // A QPointer turns null once its object is deleted, so the last check requires the refused
        // window to be gone when the retry has connected.
        const QPointer refused = program.window();
        QElapsedTimer clock;
        clock.start();

        QCC_AWAIT(program.page() == View::ConnectionFailed);
        QVERIFY(!program.simulation->isOpen());
        program.simulation->setConduct(SimulatedInterface::Conduct::Normal);
        QCC_AWAIT(program.isConnected());
        // The retry must leave the failure page up for a while: connecting again within 1.9
        // seconds of the start fails.
        QVERIFY(clock.elapsed() > 1900);
        QVERIFY(!refused);
    }

    void aLaterRefusalBringsTheConnectorBack() {
        Program program;
        program.launcher->start();
        QCC_AWAIT(program.isConnected());
        program.window()->setAuthResult(0);
        // Compared without waiting: the page has to change within the call above.
        QCOMPARE(program.page(), View::ConnectionFailed);
        QVERIFY(program.connector().isVisible());
    }

    void unpluggingUnderANestedLoop_data() {
        using Wait = std::function<void(QWidget*)>;
        // Each row is a function that blocks in a nested event loop and returns only when
        // something ends that loop, which here has to be the unplugging.
        QTest::addColumn<Wait>("wait");
        QTest::newRow("dialog") << Wait([](QWidget* window) { QCOMPARE(QDialog(window).exec(), QDialog::Rejected); });
        // Cannot be found among the window's children.
        QTest::newRow("dialog without a parent") << Wait([](QWidget*) { QDialog().exec(); });
        // The second dialog opens only after the first has ended, so cancelling a single time
        // would leave the test hanging in the second.
        QTest::newRow("one dialog after another") << Wait([](QWidget* window) {
            QDialog(window).exec();
            QDialog(window).exec();
        });
        QTest::newRow("file dialog") << Wait(
            [](QWidget* window) { QCOMPARE(QFileDialog::getOpenFileName(window), ""); });
        QTest::newRow("menu") << Wait([](QWidget* window) {
            QMenu menu(window);
            menu.addAction("Entry");
            QVERIFY(!menu.exec());
        });
    }

    void unpluggingUnderANestedLoop() {
        QFETCH(std::function<void(QWidget*)>, wait);
        Program program;
        program.launcher->start();
        QCC_AWAIT(program.isConnected());
        UpdaterFirmwareQ1::instance().setCurrentVersion("74.02.33.36.22");
        const QPointer window = program.window();

        program.simulation->unplug();
        wait(window);
        // Hidden, but not yet deleted: the code that ran the nested loop still uses the window,
        // and deleting it would also delete child dialogs that live on the stack.
        QVERIFY(window && !window->isVisible());
        QCOMPARE(program.page(), View::NoDevice);
        QVERIFY(program.connector().isVisible());
        QCOMPARE(UpdaterFirmwareQ1::instance().currentVersion(), "");

        program.simulation->plugIn();
        // With the nested loop left, the old window can go and a new one takes its place.
        QCC_AWAIT(!window && program.isConnected());
    }

    void aLoopThatCannotBeCancelledHoldsUpTheNextWindow() {
        Program program;
        program.launcher->start();
        QCC_AWAIT(program.isConnected());
        const QPointer window = program.window();

        // The window reports the loss itself while the simulated interface stays plugged in, so a
        // new connection is possible straight away.
        emit window->attributeChanged({}, "Disconnected", "1");
        // A bare loop is no dialog or menu that could be rejected or closed. Until it returns, the
        // old window must stay and no other may replace it.
        QEventLoop loop;
        QTimer::singleShot(700, &loop, &QEventLoop::quit); // Long enough for a poll.
        loop.exec();
        QVERIFY(window);
        QCOMPARE(program.window(), window);
        QCC_AWAIT(!window && program.isConnected());
    }

    void followsTheLanguage() {
        Program program({.pluggedIn = false});
        SettingsStore::setValue("Language", "Chinese");
        program.launcher->start();
        QCOMPARE(program.text("Page0Label1"), "无设备连接");
        AppSettingsSubject::mInstance.changeLanguage("English");
        QCOMPARE(program.text("Page0Label1"), "No device connected");

        // An unknown language must still give readable text: the label below comes out in English.
        AppSettingsSubject::mInstance.changeLanguage("Klingon");
        program.connector().view()->modifyVersion("1.8.0", "2.0.0");
        QCOMPARE(program.text("Page6Label1"), "Available version : V0.1.0");
    }

    void noTextIsClipped() {
        for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
            Program program({.pluggedIn = false});
            SettingsStore::setValue("ScaleFactor", scale);
            program.launcher->start();
            for (const char* language : {"English", "Chinese"}) {
                program.connector().view()->setLanguage(language);
                program.connector().view()->modifyVersion("1.8.0", "1.10.2");
                for (int page = View::NoDevice; page <= View::lastPage; ++page)
                    verifyTextsFit(*program.connector().view(), page);
            }
        }
    }

    void theConsoleOpensOnItsWord() {
        Program program({.pluggedIn = false});
        program.launcher->start();
        QPlainTextEdit console;
        // Declared after the console, so it puts the previous pointer back before the console is
        // destroyed.
        const QScopedValueRollback installed(DebugManager::mConsole, &console);

        // The thirty-first letter empties the buffer.
        QTest::keyClicks(&program.connector(), QString(22, 'x') + "lumefrost");
        QVERIFY(!console.isVisible());
        // Case, the hyphen and the digit don't matter, nor do letters typed before the word.
        // Above, 22 letters and the 9 of the word make 31, so its last letter fell to the emptying
        // and the console stayed hidden.
        QTest::keyClicks(&program.connector(), "abLume-7Frost");
        QVERIFY(console.isVisible());
    }

private:
    static void verifyTextsFit(View& view, int page) {
        view.showPage(page);
        // Applies the pending layout now; otherwise the sizes below could be those from before the
        // page changed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QWidget* widget : view.findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->property("text").toString().isEmpty() ||
                widget->inherits("QProgressBar"))
                continue;
            // Wrapped text needs a height that depends on the width it was given, so it is
            // measured at that width; other widgets are held to their size hint. A label 100 wide
            // with a hint of 104 fails.
            const QSize needed = widget->hasHeightForWidth()
                                     ? QSize(widget->width(), widget->heightForWidth(widget->width()))
                                     : widget->sizeHint();
            QVERIFY2(widget->rect().contains(QRect({}, needed)), qPrintable(widget->objectName()));
            QVERIFY2(view.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        }
    }
};

QCC_TEST_MAIN(tst_DeviceConnector)
#include "tst_DeviceConnector.moc"
