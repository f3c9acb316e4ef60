/*
 * Runs the main window against a simulated interface through its whole life: connecting, loading a
 * page, changing mode, scale or language, reconnecting, restarting and closing. The interface
 * answers on id 0x1101 with its mode, and that answer selects the page and starts the load, or
 * ends the window if it is no valid mode. Tests then compare the frames sent, the widgets and the
 * stored settings. Settings that a start depends on are passed to Q91Program's constructor, since
 * they must be in place before the window opens. What should outlast a reconnection or restart is
 * read before and after it and compared.
 */
#include "Chart.h"
#include "DeviceConnectorViewBase.h"
#include "FileDialogs.h"
#include "HeldBands.h"
#include "Q91Program.h"
#include "SettingsStore.h"
#include "TestMain.h"
#include "Triples.h"
#include "USBAudioAPI.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <limits>

namespace {

// Covers the ids 91xx to 9Axx and A1xx to AAxx. The equalisers' own switches, such as 9B0F and
// AB0F, fall outside because their second digit is B.
const QString bandIds = "[9A][1-9A]..";

// Pairs an equaliser's window name with the first id of its first band. The two inputs lie only
// five ids apart, so the gain, two above the first id, is 0x9103 for one and 0x9108 for the other.
constexpr EqualizerIds inputEqualizers[] = {{"EQ_IN1", 0x9101}, {"EQ_IN2", 0x9106}};
constexpr EqualizerIds headphoneEqualizer{"EQ_HP", 0xA101};

// Deletes any state that an earlier run left, so that the simulated interface starts afresh. As a
// constructor argument it runs before the program is built; calling it again later would throw
// away the state that a restart is meant to find.
QString stateFileOf(const QString& mode) {
    const QString path =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("interface-" + mode + ".json");
    QFile::remove(path);
    return path;
}

// The window must hold an action with exactly this text, because the search result is used
// directly. With several matches the first one counts. The text is the label as shown, so it
// depends on the language in use.
QAction& menuEntry(const QWidget& window, const QString& text) {
    const QList<QAction*> actions = window.findChildren<QAction*>();
    return **std::find_if(actions.begin(), actions.end(), [&text](QAction* action) { return action->text() == text; });
}

// Reads the "text" property by name, so labels and buttons can be searched alike, and a child
// without that property just does not match. The text must match in full. Visibility plays no
// part, so pages that are not open can be searched too.
bool showsText(const QWidget& widget, const QString& text) {
    const QList<QWidget*> children = widget.findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(),
                       [&text](const QWidget* child) { return child->property("text") == text; });
}

} // namespace

class tst_Q91Window : public QObject {
    Q_OBJECT

private slots:
    void theAnswerOpensItsPageBehindTheOverlay() {
        Q91Program program("pro");
        program.simulation->setConduct(SimulatedInterface::Conduct::Silent);
        program.launch();
        // The test hands over the interface's answer itself, so it controls the moment at which
        // the load begins. Mode 3 has to open page 5.
        program.window().in_mDevice_newFrameReceived({0x1101, 3});
        QStringList sent = program.settle(true);
        sent.removeAll("1101=1");

        QCOMPARE(program.pageIndex(), 5);
        QCOMPARE(program.window().windowTitle(), "Q Control Center");
        // The load is framed by 1120=1 at its beginning and 1120=0 at its end. The 1101=1 frames
        // were removed above because they would otherwise take the first place.
        QCOMPARE(sent.first(), "1120=1");
        QCOMPARE(sent.mid(sent.indexOf("1120=0"), 3), (QStringList{"1120=0", "1126=1", "1124=1"}));
        // The headphone equaliser's output gain is the headphone fader's.
        QCOMPARE(withIds(sent, "2[1-7]04|6[24]03"),
                 (QStringList{"2104=26", "2204=26", "2304=81", "2504=87", "2704=99", "6403=21", "6203=99", "6403=21"}));
        // Each band of the three new equalisers, at the frequency of a band that was reset.
        QCOMPARE(withIds(sent, bandIds).filter("=632").size(), 18);
        QVERIFY(program.isCovered("PageProf/Input_IN1") && program.isCovered("PageProf/Output_HP"));

        const auto* overlay = program.window().findChild<LoadingOverlay*>();
        QVERIFY(overlay->isVisible() && overlay->isModal());
        QCOMPARE(overlay->size(), QSize(116, 116));
        // Integer rectangles round their centres, so a small offset is allowed instead of
        // demanding equal points.
        QVERIFY((overlay->geometry().center() - program.window().geometry().center()).manhattanLength() <= 2);
        // The overlay goes only when the interface reports 0x1125, not when the last frame has
        // been sent, so the page stays covered until then.
        program.report(0x1125, 1);
        QVERIFY(!overlay->isVisible());
    }

    void theLiveModeOpensOnlyItsOwnPages_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("page");
        QTest::newRow("Easy") << QVariant(4) << 4;
        QTest::newRow("Live") << QVariant(3) << 3;
        // Page 5 belongs to the pro mode, so the live mode falls back to page 3. Text that is no
        // number does the same, and the stored setting is then overwritten with the page that was
        // really opened.
        QTest::newRow("another mode's") << QVariant(5) << 3;
        QTest::newRow("text") << QVariant("easy") << 3;
    }

    void theLiveModeOpensOnlyItsOwnPages() {
        QFETCH(QVariant, stored);
        QFETCH(int, page);
        Q91Program program("live", {{"Q91/PageID", stored}});
        program.start();
        QCOMPARE(program.pageIndex(), page);
        QCOMPARE(SettingsStore::value("Q91/PageID").toInt(), page);
    }

    void theEasyPageRoutesTheDeviceAndKeepsItsWorkspace() {
        Q91Program program("easy", {{"Q91/PageID", 4}});
        QStringList sent = program.start();
        sent.removeAll("1101=1");
        // Cuts the list where the load begins. The 33 frames left, 30 of them with ids from 3000
        // to 3FFF, must go out before the load.
        const QStringList routing = sent.first(sent.indexOf("1120=1"));
        QCOMPARE(withIds(routing, "3...").size(), 30);
        QCOMPARE(routing.filter("=33554432").size(), 16);
        QCOMPARE(routing.size(), 33);
        // No page was shown before it: the size is the one that the default scale of 150 % gives.
        QCOMPARE(program.window().size(), QSize(1650, 967));

        QCOMPARE(program.type("PageTyro/Input_IN1/widgetVSlider", "41"), QStringList{"2104=41"});
        // The typed 41 must come from the workspace again after reconnecting, and be sent once
        // only.
        QCOMPARE(withIds(program.reconnect(), "2104"), QStringList{"2104=41"});

        // The window is visible and small, and the Live page's width must outlast its growing.
        SettingsStore::setValue("Q91/PageLiveWidth", 1800);
        program.click("ConfigMenuTyro", "Professional");
        QCOMPARE(program.pageIndex(), 3);
        QCOMPARE(SettingsStore::value("Q91/PageID").toInt(), 3);
        QCOMPARE(program.window().size(), QSize(1800, 967));
    }

    void aRefusalEndsTheWindow() {
        Q91Program program("pro");
        program.simulation->setConduct(SimulatedInterface::Conduct::Refusing);
        program.launch();
        // The window is destroyed some time after the refusal. A QPointer turns null when that
        // happens, where a plain pointer would dangle and could not be waited on.
        const QPointer<ConsoleWindow> window = &program.window();
        Triples triples(*window);
        window->in_mDevice_newFrameReceived({0x1101, 0});
        QCOMPARE(triples.takeChanges(), QStringList{"AuthResult=Failed"});
        QVERIFY(!window->findChild<LoadingOverlay*>()->isVisible());
        QCOMPARE(program.connector().view()->currentPage(), DeviceConnectorViewBase::ConnectionFailed);
        Q91Program::await([&window] { return window.isNull(); });
    }

    // The Q91's modes are 1 to 3: any other answer would show a window without a page as if it had connected.
    void anAnswerThatIsNoModeIsARefusal_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("4") << 4;
        QTest::newRow("largest") << std::numeric_limits<qint32>::max();
        QTest::newRow("negative") << -2;
    }

    void anAnswerThatIsNoModeIsARefusal() {
        QFETCH(int, answer);
        Q91Program program("pro");
        program.simulation->setConduct(SimulatedInterface::Conduct::Silent);
        program.launch();
        const QPointer<ConsoleWindow> window = &program.window();
        Triples triples(*window);
        // Goes the same way as a refusal with 0: the result is Failed, the connector shows its
        // failure page and the window is destroyed.
        window->in_mDevice_newFrameReceived({0x1101, answer});
        QCOMPARE(triples.takeChanges(), QStringList{"AuthResult=Failed"});
        QCOMPARE(program.connector().view()->currentPage(), DeviceConnectorViewBase::ConnectionFailed);
        Q91Program::await([&window] { return window.isNull(); });
    }

    void everyLoadSendsTheEffects_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Mobile") << "mobile";
        QTest::newRow("Live") << "live";
    }

    void everyLoadSendsTheEffects() {
        QFETCH(QString, mode);
        Q91Program program(mode);
        const QStringList first = program.start();
        for (const char* id : {"4407", "440B", "4602"})
            QCOMPARE(withIds(first, id).size(), 1);
        // The strip's EQ button sends the equaliser's switch, and so does the equaliser's own load.
        QCOMPARE(withIds(first, "4301|9B0F"), (QStringList{"4301=-30", "9B0F=0", "9B0F=0"}));

        // A second activation must not enlist the pop-ups twice.
        program.reopenWorkspace();
        // Reporting the mode that the interface already has makes the window load again. Pop-ups
        // enlisted twice would show here as ids that are sent twice.
        const QStringList later = program.report(0x1101, program.simulation->value(0x1101));
        for (const char* id : {"4407", "440B", "4602", "9103", "9108"})
            QCOMPARE(withIds(later, id).size(), 1);
    }

    void anEqualiserEditInANewWorkspaceOutlastsItsNextLoad() {
        Q91Program program("pro");
        program.start();
        program.clickPopupButton("PageProf/Input_IN1", "EQ", Qt::RightButton);
        // The last frame counts, as a turn may send values on its way. The check against 0 below
        // rules out an edit that never took effect, which would pass the comparison unnoticed.
        const QString edit = withIds(program.turn("EQ_IN1/dialGain", 5), "9103").last();
        QVERIFY(edit != "9103=0");
        QCOMPARE(withIds(program.reopenWorkspace(), "9103"), QStringList{edit});
    }

    void theEqualisersHoldTheBandsOfTheirWorkspace_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("autoSave");
        for (const char* mode : {"pro", "live"}) {
            QTest::addRow("%s", mode) << QString(mode) << true;
            QTest::addRow("%s, saved by hand", mode) << QString(mode) << false;
        }
    }

    // As with every other value of the page, a start sends the workspace's bands, and what the interface reports later
    // is kept. A load never sends bands that the window did not show.
    void theEqualisersHoldTheBandsOfTheirWorkspace() {
        QFETCH(QString, mode);
        QFETCH(bool, autoSave);
        Q91Program program(mode, {{"AutoSaveWorkspace", autoSave}}, stateFileOf(mode));
        program.start();
        QList<EqualizerIds> equalizers(std::begin(inputEqualizers), std::end(inputEqualizers));
        // Only the pro mode adds the headphone equaliser, so the last entry, which the rest of the
        // test works on, is the headphones' for pro and the second input's for live.
        if (mode == u"pro")
            equalizers.append(headphoneEqualizer);
        // The disagreements are joined into one string and compared with an empty one, so that a
        // failure prints them.
        QCOMPARE(HeldBands::disagreements(program, equalizers).join("; "), QString());

        const EqualizerIds& last = equalizers.last();
        const QStringList shown = HeldBands::of(program, last).shown;
        WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
        const QString name = workspaces.openWorkspaceName();
        QVERIFY(workspaces.createWorkspace("Other"));
        // Switches to the new workspace and back. The interface must then have received the same
        // bands that the window showed before, so the visit to the other workspace leaves no
        // trace.
        for (const QString& next : {QStringLiteral("Other"), name}) {
            QVERIFY(workspaces.modifyWorkspace(next, WorkspaceSubject::preferredPreprocessing()));
            program.settle();
        }
        QCOMPARE(HeldBands::of(program, last).received, shown);

        // A band that the interface reports is kept, and a start sends the one that the workspace holds.
        program.simulation->turnKnob(last.firstBand + 2, 30);
        program.simulation->turnKnob(last.firstBand + 3, 1000);
        program.settle();
        // The 30 reported two ids above the first is a gain in tenths and is stored as 3, while
        // the 1000 reported one id further is a frequency and is stored as it is.
        QCOMPARE(HeldBands::of(program, last).stored.first(), "0|3|1000|0.7|0");
        // Makes the workspace differ from the interface, which still holds a gain of 3 at 1000.
        // After the restart the workspace's 6 at 100 must win. Saving comes first, because with
        // auto-save off a restart would otherwise not find the change.
        workspaces.store()->setValue(last.name, "Eq@1", "0|6|100|1|1");
        QVERIFY(workspaces.saveWorkspace());
        program.restart();
        QCOMPARE(HeldBands::disagreements(program, equalizers).join("; "), QString());
        QCOMPARE(HeldBands::of(program, last).shown.first(), "0|6|100|1|1");
    }

    void aSavedCurveIsDrawnAtOnceAfterARestart_data() {
        QTest::addColumn<bool>("autoSave");
        QTest::newRow("auto-save") << true;
        QTest::newRow("saved by hand") << false;
    }

    void aSavedCurveIsDrawnAtOnceAfterARestart() {
        QFETCH(bool, autoSave);
        Q91Program program("pro", {{"AutoSaveWorkspace", autoSave}});
        program.start();
        const QTemporaryDir folder;
        QFile curve(folder.filePath("target.csv"));
        QVERIFY(curve.open(QIODevice::WriteOnly));
        curve.write("fre(Hz),raw(dB)\n20,4\n1000,0\n3000,9\n22000,-12\n");
        // Closing flushes the text to disk; the import opens the file by its name and could
        // otherwise read it incomplete.
        curve.close();
        // Looks the chart up on each call, so that no reference has to outlast the restart below.
        const auto chart = [&program]() -> Chart& { return *program.part("EQ_HP").findChild<Chart*>(); };
        FileDialogs::choose(curve.fileName(), [&] { menuEntry(program.part("EQ_HP"), "Target").trigger(); });
        // The button is a toggle, so it is clicked only if the import has not switched the curve
        // on already; a further click would hide it.
        if (auto& shown = program.part<QPushButton>("EQ_HP/Target"); !shown.isChecked())
            QTest::mouseClick(&shown, Qt::LeftButton);
        const QList<QPointF> drawn = chart().seriesPoints("Target");
        // Without points here, the comparison after the restart would succeed with two empty
        // lists.
        QVERIFY(!drawn.isEmpty() && chart().isSeriesVisible("Target"));

        QVERIFY(WorkspaceSubject::mInstance.saveWorkspace());
        program.restart();
        QCOMPARE(chart().seriesPoints("Target"), drawn);
        QVERIFY(chart().isSeriesVisible("Target"));
    }

    void choosingAModeMovesTheDeviceAndTheWindow() {
        Q91Program program("pro");
        program.start();
        program.type("PageProf/Output_HP/widgetLinkedVSlider", "-20");
        program.openSettings(1);
        // Choosing the mode that is already active must not send anything.
        QCOMPARE(program.chooseSetting("SettingsDevice", "Pro audio mode"), QStringList{});

        QCOMPARE(program.chooseSetting("SettingsDevice", "Mobile mode").first(), "111D=1");
        QCOMPARE(program.pageIndex(), 2);
        QCOMPARE(program.window().size(), QSize(1080, 967));
        QCOMPARE(WorkspaceSubject::mInstance.prefix(), "Q91_Mble_");
        // The mobile mode has its own workspace, so the headphones take its value and not the pro
        // fader's. Going back to pro must bring back the -20 typed above.
        QCOMPARE(program.simulation->value(0x6403), 21);

        program.chooseSetting("SettingsDevice", "Pro audio mode");
        QCOMPARE(program.pageIndex(), 5);
        QCOMPARE(DeviceQ91::VolumeToGain_HP(program.simulation->value(0x6403)), -20);
    }

    void aRestartFindsTheInterfaceAsItWasLeft() {
        const QString stateFile =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("interface-live.json");
        QFile::remove(stateFile);
        // The state file lets the simulated interface keep its values over the restart, as a real
        // one would.
        Q91Program program("live", {}, stateFile);
        program.start();
        program.click("Effect_Integration", "pushButtonNC1");
        program.turn("Effect_Integration/dialNoiseReduction", 10);
        program.click("Effect_Integration", "pushButtonReverbHall");
        program.click("Effect_Integration", "compressBypass");
        program.click("Effect_Integration", "buttonMore");
        program.turn("Compressor/Ratio", 4);
        // Reads from the stored values as well as from the widgets, so a restart that restores
        // only one of the two is noticed.
        const auto effects = [&program] {
            return QStringList{Q91Program::stored("Effect_Integration", "NoiseReductionType"),
                               Q91Program::stored("Effect_Integration", "NoiseReductionNC1"),
                               Q91Program::stored("Effect_Integration", "ReverbType"),
                               QString::number(program.value("Compressor/Ratio")),
                               QString::number(program.button("Effect_Integration", "compressBypass").isChecked())};
        };
        const QStringList before = effects();
        // Shows that the clicks took effect. Had they been ignored, the defaults would match
        // before and after the restart.
        QCOMPARE(before.first(), "NC1");

        program.restart();
        QCOMPARE(effects(), before);
    }

    void theLayoutOutlastsAReconnectionButNotANewScale() {
        Q91Program program("live");
        program.start();
        program.window().resize(1900, 967);
        program.openSettings();
        program.chooseSetting("SettingsSystem", "100%");
        // The new scale drops the width of 1900 and sets the page's own size. Against the 1650 by
        // 967 of the default 150 %, this is smaller by a factor of 1.2, not 1.5: 1650 / 1.2 =
        // 1375.
        QCOMPARE(program.window().size(), QSize(1375, 806));
        QCOMPARE(program.window().minimumSize(), QSize(1375, 806));
        // The height is the same at minimum and maximum, so only the width can be changed by the
        // user.
        QCOMPARE(program.window().maximumHeight(), 806);
        QCOMPARE(program.window().statusBar()->height(), 19);

        program.window().resize(1500, 806);
        // The layout follows a resize only once events have run. Reading the splitter earlier
        // would give sizes that still change, and the comparison after the reconnection would mean
        // nothing.
        QTRY_COMPARE(program.part("PageLive").width(), 1500);
        const auto splitter = [&]() -> QSplitter& { return program.part<QSplitter>("PageLiveSplitterIE_MLO"); };
        const QList<int> before = splitter().sizes();
        // Pulls the handle 100 pixels to the left, so the first part must become narrower.
        Gestures::drag(splitter().handle(1), {1, 100}, {-99, 100});
        const QList<int> moved = splitter().sizes();
        QVERIFY(moved.first() < before.first());

        program.reconnect();
        QCOMPARE(program.window().size(), QSize(1500, 806));
        QCOMPARE(splitter().sizes(), moved);
        QCOMPARE(splitter().handleWidth(), 3);
        // Only a page that was open may leave a width behind.
        QVERIFY(!SettingsStore::contains("Q91/PageProfWidth"));
    }

    void aLanguageRelabelsEveryOpenWindow() {
        Q91Program program("live");
        program.start();
        program.clickPopupButton("PageLive/Input_IN1", "EQ", Qt::RightButton);
        program.clickPopupButton("PageLive/Input_IN1", "DUCKING", Qt::RightButton);
        program.click("Effect_Integration", "buttonMore");
        // The windows opened above stay open over the change, so they have to be relabelled in
        // place instead of being built anew with the right texts.
        QVERIFY(showsText(program.openSettings(), "Sample"));

        program.chooseSetting("SettingsSystem", "简体中文");
        const std::pair<const char*, const char*> expected[] = {
            {"Settings", "采样率设置"}, {"SettingsDevice", "蓝牙"}, {"SettingsAbout", "访问官网"},
            {"PageLive", "混音"},       {"PageMble", "输出"},       {"EQ_IN1", "增益"},
            {"Compressor", "阈值"},     {"Ducking", "闪避阈值"}};
        for (const auto& [window, text] : expected)
            QVERIFY2(showsText(program.part(window), text), window);
        program.part("PageFcty").show(); // It fetches its pictures only then.
        QVERIFY(program.part("PageFctyLabel").styleSheet().contains("FactoryNoticeCN.png"));
    }

    void theAudioDeviceShowsInTheHeadBarsAndTheSettings() {
        Q91Program program("pro");
        program.start();
        const auto rateIn = [&](const QString& parent) { return program.part(parent).findChild<QComboBox*>(); };
        program.openSettings(2);
        QVERIFY(rateIn("SettingsAudio")->currentText().contains("48000"));

        USBAudioAPI::mInstance.setSampleRateOfActiveDevice(96000);
        // The new rate reaches the box through the event loop, hence the wait. The head bars of
        // all three pages must then show it, whether their page is open or not.
        Q91Program::await([&] { return rateIn("SettingsAudio")->currentText().contains("96000"); });
        for (const QString page : {"PageMble", "PageLive", "PageProf"})
            QCOMPARE(program.part<QComboBox>(page + "/SampleRate").currentText(), "96000");
    }

    void floatingWindowsFollowTheMainWindow() {
        Q91Program program("pro");
        program.start();
        const QWidget& settings = program.openSettings();
        program.clickPopupButton("PageProf/Output_HP", "EQ", Qt::RightButton);
        // The third window, EQ_IN1, is never opened. It must stay hidden when the main window
        // returns, which shows that only those that were open are brought back.
        const auto visible = [&] {
            return QList{settings.isVisible(), program.part("EQ_HP").isVisible(), program.part("EQ_IN1").isVisible()};
        };

        program.window().showMinimized();
        QCOMPARE(visible(), (QList{false, false, false}));
        program.window().showNormal();
        QCOMPARE(visible(), (QList{true, true, false}));

        // With a tray, close() is refused and the window only hides. The program goes on working
        // behind it: the gain reported below must still reach the workspace.
        QVERIFY(!program.window().close());
        QVERIFY(!program.window().isVisible());
        QCOMPARE(visible(), (QList{false, false, false}));
        program.report(0x2104, 50);
        QCOMPARE(Q91Program::stored("Input_IN1", "GAIN"), "50");
    }

    void closingQuitsWhereThereIsNoTray() {
        Q91Program program("pro");
        // Set before the start, so that the window already finds no tray when it opens.
        program.simulation.platform().setTray(false);
        program.start();
        // Queues the close until exec() runs, since a quit requested before the loop starts would
        // have no effect on it.
        QTimer::singleShot(0, &program.window(), [&program] { program.window().close(); });
        // The loop would run on without end otherwise.
        QTimer giveUp;
        // Exit code 7 makes a timeout of 20 seconds differ from the 0 of a regular quit.
        giveUp.callOnTimeout([] { QCoreApplication::exit(7); });
        giveUp.start(20'000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QCC_TEST_MAIN(tst_Q91Window)
#include "tst_Q91Window.moc"
