// The life of the J35's window: its pages, its geometry, its floating windows and the updates that it starts.

#include "DeviceConnectorViewBase.h"
#include "Dial.h"
#include "FileDialogs.h"
#include "Gestures.h"
#include "HeldBands.h"
#include "J35Program.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "Triples.h"
#include "UpdaterFirmwareQ1.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

using namespace std::chrono_literals;
using Children::named;

namespace {

const QStringList popupNames{"Denoise_IN1",    "Denoise_IN2",  "EQ_IN1",       "EQ_IN2",  "Compressor_IN1",
                             "Compressor_IN2", "Expander_IN1", "Expander_IN2", "Ducking", "EQ_HP"};

constexpr EqualizerIds equalizers[] = {{"EQ_IN1", 0x5101}, {"EQ_IN2", 0x5109}, {"EQ_HP", 0x6101}};

// Returns the object name of the page on top of the stack, so a test names a page by its identity
// and not by its position.
QString pageOf(J35Program& program) {
    return program.part<QStackedWidget>("stackedWidget").currentWidget()->objectName();
}

// Clicks the button of the mix first, so a call leaves that mix selected afterwards. Because
// isVisible() is false for a widget inside a hidden parent, strips that sit on a page not on show
// drop out by themselves.
QStringList shownSources(J35Program& program, const QString& mix) {
    Children::click(program.part("FieldMixer"), mix);
    QStringList names;
    for (const MixerBase* strip : program.window().findChildren<MixerBase*>()) {
        if (strip->isVisible())
            names.append(strip->objectName().remove("Mixer_"));
    }
    // findChildren() lists widgets in the order of the object tree, so the names are sorted to
    // keep the expected texts independent of how the pages are built.
    names.sort();
    return names;
}

QWidget& openSettings(J35Program& program) {
    Children::click(program.part("PageProf"), "buttonSettings");
    return program.part("Settings");
}

} // namespace

class tst_J35Window : public QObject {
    Q_OBJECT

private slots:
    void noDeviceNameSelectsIt() { QVERIFY(!Launcher::supportedModels().contains("J35")); }

    void opensOnTheProPageWithANewWorkspace() {
        J35Program program;
        program.open();
        QCOMPARE(pageOf(program), "PageProf");
        QCOMPARE(SettingsStore::value("J35/PageID").toInt(), 2);

        // Up to the first heartbeat.
        QStringList sent = program.settle(true);
        // Cuts the list just after the first heartbeat. If there is none, indexOf() gives -1, the
        // list becomes empty and the comparison of its first entry fails, before last(2) could ask
        // for more entries than there are.
        sent.resize(sent.indexOf("110B=1") + 1);
        QCOMPARE(sent.value(0), "1101=1");
        QCOMPARE(sent.last(2).join(' '), "1109=1 110B=1");
        for (const char* command :
             {"2105=26", "2205=26", "2305=0", "3103=-30", "3203=-30", "3102=1", "3303=0", "8601=1"})
            QVERIFY2(sent.contains(command), command);
        // The pop-ups load with the strips.
        for (const char* command : {"7102=", "7202=", "7302=", "7402=", "7502=", "7602=", "7701=-30"})
            QCOMPARE(sent.filter(QRegularExpression(QString("^") + command)).size(), 1);
        // The list compared holds every match in the order sent, so this checks three things at
        // once: that each of the ids goes out, that it does so once, and in which order.
        QCOMPARE(sent.filter(QRegularExpression("^(5104|510C|6A04)=")),
                 (QStringList{"5104=632", "510C=632", "6A04=632"}));

        WorkspaceStore* store = WorkspaceSubject::mInstance.store();
        QVERIFY(store->fileName().contains("J35_Prof_"));
        for (const QString& name : popupNames)
            QVERIFY2(program.part<PopupWindow>(name).hasMarker(), qPrintable(name));

        const QWidget& effects = program.part("Effect_Integration");
        // visibleRegion() leaves out what parents clip and what siblings cover. A bounding box
        // equal to the whole rectangle means that the strip reaches all its edges on the page at
        // the default size.
        QCOMPARE(effects.visibleRegion().boundingRect(), effects.rect());

        QCOMPARE(shownSources(program, "MixA").join(' '), "FX IN12 OTGIN PB12 PB34 PB56 PB78");
        QCOMPARE(shownSources(program, "MixB").join(' '), "IN12 PB12 PB34 PB56 PB78");
        QCOMPARE(shownSources(program, "MixC").join(' '), "IN12");
        // IN12 is shown in MixC and has its link flag off, while FX is not shown there and has it
        // on.
        QCOMPARE(program.part<StripBase>("Mixer_IN12").storedFlag(u"MixC_Link").read(), false);
        QCOMPARE(program.part<StripBase>("Mixer_FX").storedFlag(u"MixC_Link").read(), true);
    }

    void theEqualisersHoldTheBandsOfTheirWorkspace_data() {
        QTest::addColumn<bool>("autoSave");
        QTest::newRow("auto-save") << true;
        QTest::newRow("saved by hand") << false;
    }

    // A start sends them as it sends the strips' values, and what the interface reports later is kept.
    void theEqualisersHoldTheBandsOfTheirWorkspace() {
        QFETCH(bool, autoSave);
        J35Program program({{"AutoSaveWorkspace", autoSave}});
        program.start();
        // The knob is turned only once the start is over, so that 1000 is a later report and not a
        // part of the loading. It comes back below as the third field of the third band of EQ_HP.
        program.simulation->turnKnob(0x6304, 1000);
        program.settle();
        QCOMPARE(HeldBands::disagreements(program, {std::begin(equalizers), std::end(equalizers)}).join("; "),
                 QString());
        QCOMPARE(HeldBands::of(program, equalizers[2]).stored.at(2), "0|0|1000|0.7|0");
    }

    void theDuckingDefaultsGoOutWithTheFirstLoad() {
        J35Program program;
        // A device that reports nothing leaves the pop-up with the workspace's values alone.
        program.simulation->setConduct(SimulatedInterface::Conduct::Silent);
        program.launch();
        // The silent device gives no answer of its own, so the test delivers the one that opens
        // the page. What is sent afterwards can then come only from the workspace.
        program.deliver(0x1101, 2);
        const QStringList loaded = program.settle();
        for (const char* command : {"7701=-30", "7702=200", "7703=16", "7704=1000", "7705=31"})
            QVERIFY2(loaded.contains(command), qPrintable(loaded.join(' ')));

        // One notch moves the threshold from -30 to -29. The filter takes in all ids that start
        // with 770, so the other four values going out again would fail the comparison.
        Gestures::notches(program.part("widgetThreshold").findChild<Dial*>(), 1);
        QCOMPARE(program.settle().filter(QRegularExpression("^770")), QStringList{"7701=-29"});
    }

    void answerChoosesThePage_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("synchronisations");
        QTest::addColumn<int>("equalizerSwitches");
        // Answers 1 and 2 lead to the same page. Answer 4 leaves the window on the page that the
        // start opened and must send neither a synchronisation nor an equaliser switch.
        QTest::newRow("game") << 1 << "PageProf" << 1 << 1;
        QTest::newRow("pro") << 2 << "PageProf" << 1 << 1;
        QTest::newRow("hifi") << 3 << "PageHiFi" << 1 << 0;
        QTest::newRow("unknown") << 4 << "PageProf" << 0 << 0;
    }

    /// A later activation loads the pop-ups too, each of them once.
    void answerChoosesThePage() {
        QFETCH(int, answer);
        J35Program program;
        program.start();
        // The window is already active after start(), so this is a second answer to it. settle()
        // then returns what that answer caused, which is why a count of 1 means that nothing was
        // loaded twice.
        program.deliver(0x1101, answer);
        const QStringList sent = program.settle();
        QTEST(pageOf(program), "page");
        // QTEST reads the column with the type of its first argument, and the columns were added
        // as int, so the sizes are cast. Without the cast the types would not match and the test
        // would abort.
        QTEST(int(sent.count("1109=1")), "synchronisations");
        QTEST(int(sent.filter("5B07=").size()), "equalizerSwitches");
    }

    void anAnswerThatIsNoModeIsARefusal_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("4") << 4;
        QTest::newRow("largest") << std::numeric_limits<qint32>::max();
        QTest::newRow("negative") << -2;
    }

    void anAnswerThatIsNoModeIsARefusal() {
        QFETCH(int, answer);
        J35Program program;
        program.simulation->setConduct(SimulatedInterface::Conduct::Silent);
        program.launch();
        // A QPointer turns null when its object is destroyed, so the test can watch the window go
        // without touching a dangling reference.
        const QPointer<ConsoleWindow> window = &program.window();
        Triples triples(*window);
        // The answer goes straight into the window's slot, since the simulated device was told to
        // be silent.
        window->in_mDevice_newFrameReceived({0x1101, answer});
        QCOMPARE(triples.takeChanges(), QStringList{"AuthResult=Failed"});
        QCOMPARE(program.connector().view()->currentPage(), DeviceConnectorViewBase::ConnectionFailed);
        // The view shows the failure at once, but the window may outlive the call that refused it,
        // so its end is awaited and not compared directly.
        J35Program::await([&window] { return window.isNull(); });
    }

    // The unscaled window is 1110 by 645. At 1.5 that gives 1665 by 967.5, and the half pixel is
    // cut off. Minimum and maximum height are equal, so the height is fixed while the width may
    // grow.
    void geometryFollowsTheScaleAndSurvivesAnAuthentication() {
        J35Program program({{"ScaleFactor", 1.5}});
        program.start();
        MainWindow_J35& window = program.window();
        QCOMPARE(window.size(), QSize(1665, 967));
        QCOMPARE(window.minimumSize(), QSize(1665, 967));
        QCOMPARE(window.maximumHeight(), 967);

        auto& splitter = program.part<QSplitter>("PageProfSplitterL_O");
        window.resize(1800, 967);
        // The width may be stored some time after the resize, so the check repeats until it holds
        // or times out.
        QTRY_COMPARE(SettingsStore::value("J35/PageProfWidth").toInt(), 1800);
        // Pulls the handle 40 pixels to the right. The sizes are noted after the drag, since they
        // are what the second answer must leave alone.
        Gestures::drag(splitter.handle(1), {1, 50}, {41, 50});
        const QList<int> sizes = splitter.sizes();
        QCOMPARE(SettingsStore::value("J35/PageProfFactor2").toByteArray(), splitter.saveState());

        // Delivers the answer for the Pro page again. Setting the page up a second time must
        // restore neither the initial width nor the initial division of the splitter.
        program.deliver(0x1101, 2);
        QCOMPARE(window.width(), 1800);
        QCOMPARE(splitter.sizes(), sizes);

        // A change of scale, unlike an authentication, does reset the size: the window that was
        // widened to 1800 goes to the plain 1110 by 645.
        AppSettingsSubject::mInstance.changeScaleFactor("1");
        QCOMPARE(window.size(), QSize(1110, 645));
    }

    void floatingWindowsFollowTheMainWindow() {
        J35Program program;
        program.start();
        MainWindow_J35& window = program.window();
        // Building the list already opens the settings, because openSettings() clicks their
        // button. They come first in it, which the check of open.first() relies on.
        const QList<QWidget*> open{&openSettings(program), &program.part("Ducking"), &program.part("Expander_IN2")};
        const auto visibleCount = [&] {
            return std::count_if(open.begin(), open.end(), std::mem_fn(&QWidget::isVisible));
        };
        for (QWidget* each : open)
            each->show();
        QVERIFY(named(*open.first(), "SettingsDevice"));

        window.showMinimized();
        QCOMPARE(visibleCount(), 0);
        window.showNormal();
        // All three windows come back, and EQ_HP, which was not opened, stays hidden: restoring
        // brings back what was open and not every pop-up.
        QCOMPARE(visibleCount(), 3);
        QVERIFY(!program.part("EQ_HP").isVisible());
        // close() returns false when the window ignores the close event. The window thus refuses
        // to be closed but hides itself, and takes its floating windows along.
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        QCOMPARE(visibleCount(), 0);
    }

    void factoryPageAsksForFirmware() {
        J35Program program({{"ScaleFactor", 1.25}}, true);
        MainWindow_J35& window = program.open();
        QCOMPARE(pageOf(program), "PageFcty");
        // Minimum and maximum are the same, so this page cannot be resized. At 1.25 the width of
        // 1375 stands for 1100 unscaled, and 645 becomes 806.25, cut to 806.
        QCOMPARE(window.minimumSize(), QSize(1375, 806));
        QCOMPARE(window.maximumSize(), QSize(1375, 806));
        QVERIFY(!window.statusBar()->isVisible());
        QVERIFY(!SettingsStore::contains("J35/PageProfWidth"));

        Triples requests(static_cast<MainWindow_Base&>(window));
        QString filter;
        // The handler notes the name filters and rejects the dialog. The single request found at
        // the end, after the other button was clicked, also shows that the rejected dialog
        // requested nothing.
        FileDialogs::handle([&] { Children::click(window, "PageFctyPushButton2"); },
                            [&](QFileDialog& dialog) {
                                filter = dialog.nameFilters().join('|');
                                dialog.reject();
                            });
        QCOMPARE(filter, "J35_FW Files (J35_FW*.bin J35_FW*.zip)");
        Children::click(window, "PageFctyPushButton1");
        QCOMPARE(requests.take(), QStringList{"J35 UpdateFirmware="});
    }

    void firmwareOffer_data() {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("the device returns") << true << "J35 UpdateFirmware=";
        QTest::newRow("it stays away") << false << " Disconnected=1";
    }

    void firmwareOffer() {
        QFETCH(bool, returns);
        J35Program program({{"AutoCheckForUpdates", true}});
        program.simulation->installFirmware("01.02.03.04.05");
        // An hour is far beyond the limit of 50ms set below, so the device counts as lost. With
        // 20ms it is back soon.
        program.simulation->setRestartTime(returns ? 20ms : 1h);

        // No window exists before launch(), so the recorder starts without a source and is
        // attached to the window once the message box is open.
        Triples requests;
        bool answered = false;
        // Runs while the box is open. The recorder and the return limit must be in place before
        // the click, because the click sets the update going.
        MessageBoxes::whenOpen([&](QDialog& box) {
            QCOMPARE(UpdaterFirmwareQ1::instance().currentVersion(), "01.02.03.04.05");
            requests.listenTo(static_cast<MainWindow_Base&>(program.window()));
            if (!returns)
                program.window().restartWatch().setReturnLimit(50ms);
            answered = true;
            Children::click(box, "buttonUpdate");
        });
        program.launch();
        J35Program::await([&] { return answered && requests.count() > 0; });
        QTEST(requests.take().join('|'), "outcome");
        // Whether the device returns or not, the last command it received is the same. The two
        // cases part only afterwards.
        QCOMPARE(program.simulation.take().last(), "110D=1");

        if (returns)
            J35Program::await([&] { return program.simulation->firmwareVersion() == u"74.02.33.36.22"; });
        else
            J35Program::await([&] { return !program.connector().mainWindow(); });
    }

    void unpluggingWithEverythingOpenAndPluggingInAgain() {
        J35Program program;
        program.start();
        openSettings(program);
        for (const QString& name : popupNames)
            program.part(name).show();
        program.simulation->turnKnob(0x3103, -41);
        // Waits until the value is stored. Unplugging earlier could lose the report, and the value
        // expected after the return would not be there.
        J35Program::await([&] { return program.part<StripBase>("Output_HP").storedInt(u"Temp_Gain") == -41; });

        program.simulation->unplug();
        J35Program::await([&] { return !program.connector().mainWindow(); });
        program.simulation->plugIn();
        J35Program::await([&] { return program.isConnected(); });
        // The first value sent for this id after plugging in must be the stored -41 and not the
        // default of -30.
        QCOMPARE(program.settle().filter("3103=").value(0), "3103=-41");
    }
};

QCC_TEST_MAIN(tst_J35Window)
#include "tst_J35Window.moc"
