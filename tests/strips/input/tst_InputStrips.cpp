/*
 * Checks the eight input strips on an InputBench: what they send at a load and after clicks, dial
 * turns and device reports, what they store, and where their controls sit. Sent values are written
 * as words in the order of sending, stored entries as words in alphabetical order. Reading the
 * sent values empties the record, so each comparison covers what happened since the one before; an
 * extra or missing read shifts the expectations that follow.
 */
#include "HSliderS1M1.h"
#include "InputBench.h"
#include "InputS1M7.h"
#include "LevelMeter.h"
#include "TestMain.h"

#include <QPushButton>

namespace {

// Empty parts are skipped, so an empty string gives an empty list and not one empty word.
QStringList list(const QString& words) {
    return words.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class InputStripsTest : public QObject {
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
    void echoesALoad_data();
    void echoesALoad();
    void restoresWhatTheUserSet();
    void survivesAStoredGain_data();
    void survivesAStoredGain();
    void neverSendsDeviceValuesBack();
    void correctsAnUnknownSource();
    void unmutesWhenTheGainIsTurned();
    void sendsTheMuteOfASoloWithoutStoringIt();
    void silencesAHiddenStrip();
    void sendsAFixedGainWhileMutedIfAsked();
    void announcesTheBalance();
    void loadsTheBalanceThatItShows_data();
    void loadsTheBalanceThatItShows();
    void stepsALineGain_data();
    void stepsALineGain();
    void announcesPopupButtons();
    void feedsTheSidesOfAStereoMeterApart();
    void placesItsControls_data();
    void placesItsControls();
    void placesTheCloseButton_data();
    void placesTheCloseButton();
    void leavesEveryButtonWithinReach();
    void goesByItsClassUntilNamed();
};

void InputStripsTest::loads_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("stored");

    // The order of the sent words is part of the expectation. Strips without a source selector
    // lack MIC, and the line strips also lack EQ and 48V.
    QTest::newRow("Live 1") << 1 << "EQ=Off BalanceLoad=100 MIC=Mic1 48V=0 GAIN=26 MUTE=0"
                            << "48V=false Balance=100 GAIN=26 MIC=Mic1";
    QTest::newRow("Live 2") << 2 << "EQ=Off BalanceLoad=100 48V=0 GAIN=26 MUTE=0"
                            << "48V=false Balance=100 GAIN=26";
    QTest::newRow("Live line") << 3 << "GAIN=-6 MUTE=0"
                               << "GAIN=-6";
    QTest::newRow("Pro 1") << 4 << "EQ=Off MIC=Mic1 48V=0 GAIN=26 MUTE=0 ANTI=0"
                           << "48V=false ANTI=false GAIN=26 MIC=Mic1";
    QTest::newRow("Pro 2") << 5 << "EQ=Off 48V=0 GAIN=26 MUTE=0 ANTI=0"
                           << "48V=false ANTI=false GAIN=26";
    QTest::newRow("Pro line") << 6 << "GAIN=-6 MUTE=0 ANTI=0"
                              << "ANTI=false GAIN=-6";
    for (const int member : {7, 8}) {
        // member - 6 numbers the members 7 and 8 as 1 and 2 in the row names.
        QTest::addRow("J35 %d", member - 6) << member << "EQ=Off MIC=XLR 48V=0 INST=0 GAIN=26 MUTE=0 ANTI=0"
                                            << "48V=false ANTI=false GAIN=26 INST=false MIC=XLR";
    }
}

void InputStripsTest::loads() {
    QFETCH(int, member);
    QFETCH(QString, sent);
    QFETCH(QString, stored);
    InputBench bench(member);

    // Before the first load the dial sends nothing, and the turned value does not survive: the
    // load sends the default.
    QCOMPARE(bench.turn(-1), "");

    QCOMPARE(bench.load(), sent);
    // The entries that all strips share. The channel name is appended on its own because its blank
    // would make list() split it.
    QStringList entries = list(stored + " Input=true MUTE=false SOLO=false") << "ChannelName=IN 1";
    entries.sort();
    QCOMPARE(bench.group(), entries.join(u' '));
    // EQ=Off is announced at a workspace's first load only. A line strip has no such word, so
    // nothing is removed for it.
    QCOMPARE(bench.load(), sent.remove("EQ=Off "));
}

void InputStripsTest::echoesALoad_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("echoes");

    QTest::newRow("Live") << 1 << "MIC=Mic1 48V=0 SOLO=0 MUTE=0 GAIN=26 Balance=100";
    QTest::newRow("Pro") << 5 << "48V=0 ANTI=0 SOLO=0 MUTE=0 GAIN=26";
    QTest::newRow("line") << 6 << "ANTI=0 SOLO=0 MUTE=0 GAIN=-6";
    QTest::newRow("J35") << 8 << "MIC=XLR 48V=0 SOLO=0 MUTE=0 ANTI=0 GAIN=26";
}

void InputStripsTest::echoesALoad() {
    QFETCH(int, member);
    QFETCH(QString, echoes);
    InputBench bench(member);
    bench.input().setWidgetEmitAction(true);

    bench.workspace().load();
    // The filter drops the values meant for the device and keeps the echoes, whose order differs
    // between the kinds of strip.
    QCOMPARE(bench.changes().filter("Save_").replaceInStrings("Save_", ""),
             QStringList({"ChannelName=IN 1", "Enable=1"}) + list(echoes));
}

void InputStripsTest::restoresWhatTheUserSet() {
    InputBench bench(8);
    bench.load();

    QCOMPARE(bench.turn(1), "GAIN=27");
    QCOMPARE(bench.click("MicHP"), "MIC=MicHP");
    // A click on the source that is already chosen sends nothing.
    QCOMPARE(bench.click("MicHP"), "");
    for (const QString& button : list("INST 48V ANTI MUTE"))
        QCOMPARE(bench.click(button), button + "=1");
    // A click stores 48V as 1 but ANTI as true. Both forms have to load as on, which the return to
    // the first workspace shows.
    QCOMPARE(bench.stored("48V"), "1");
    QCOMPARE(bench.stored("ANTI"), "true");

    bench.workspace().open("Other");
    // The new workspace starts from the defaults and announces EQ once. The return to "First"
    // sends the user's values without it.
    QCOMPARE(bench.sent(), "EQ=Off MIC=XLR 48V=0 INST=0 GAIN=26 MUTE=0 ANTI=0");
    bench.workspace().open("First");
    QCOMPARE(bench.sent(), "MIC=MicHP 48V=1 INST=1 GAIN=27 MUTE=1 ANTI=1");
}

void InputStripsTest::survivesAStoredGain_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sent");

    // A microphone's dial ends at 88 and takes the nearest value it can show. A line input does
    // not clamp: 40 lies above its top of 9, so it falls back to its default of -6.
    QTest::newRow("a microphone clamps") << 5 << "1e300"
                                         << "GAIN=88";
    QTest::newRow("a fraction") << 5 << "25.5"
                                << "GAIN=25.5";
    // It keeps the dial, and the device its own value.
    QTest::newRow("no number sends nothing") << 5 << "nan"
                                             << "";
    QTest::newRow("a line input refuses") << 3 << "40"
                                          << "GAIN=-6";
}

void InputStripsTest::survivesAStoredGain() {
    QFETCH(int, member);
    QFETCH(QString, stored);
    QFETCH(QString, sent);
    InputBench bench(member);
    bench.load();

    QCOMPARE(list(bench.load({{"GAIN", stored}})).filter("GAIN"), sent.isEmpty() ? QStringList{} : list(sent));
    // The load leaves the entry as it was planted, even where the strip sends something else.
    QCOMPARE(bench.stored("GAIN"), stored);
}

void InputStripsTest::neverSendsDeviceValuesBack() {
    InputBench bench(8);
    bench.load();
    auto& strip = dynamic_cast<ComboJackStrip&>(bench.strip());

    // These setters report the device's state. The strip shows and stores it, but sending it back
    // would only echo the device.
    strip.setValueMIC("MicHP").setValue48V(true).setValueGAIN(30).setValueMUTE(true).setValueANTI(true);
    strip.setValueINST(true);
    strip.setValueBalance(20).setValueEQ(true);
    strip.setValueCOMP(true);
    strip.updateAttribute();
    QCOMPARE(bench.sent(), "");
    // EQ and COMP are missing here: their buttons follow the device, but their state is not
    // stored.
    QCOMPARE(bench.group(), "48V=1 ANTI=1 ChannelName=IN 1 GAIN=30 INST=1 Input=true MIC=MicHP MUTE=1 SOLO=false");
    for (const QString& button : list("MicHP 48V INST MUTE ANTI EQ COMP"))
        QVERIFY2(bench.isOn(button), qPrintable(button));

    // The dial cannot show 95 and stops at 88. It now differs from what the device reported, so
    // the next update sends 88, while the workspace keeps the 95.
    strip.setValueGAIN(95);
    QCOMPARE(bench.stored("GAIN"), "95");
    strip.updateAttribute();
    QCOMPARE(bench.sent(), "GAIN=88");
}

void InputStripsTest::correctsAnUnknownSource() {
    InputBench bench(4);
    bench.load();
    QCOMPARE(bench.click("Mic35"), "MIC=Mic35");
    // The strip has no such source and keeps Mic35 selected. Sending that again brings the device
    // back in line with the display; the stored entry stays as reported.
    bench.microphone().setValueMIC("Ribbon").updateAttribute();
    QCOMPARE(bench.sent(), "MIC=Mic35");
    QCOMPARE(bench.stored("MIC"), "Ribbon");
}

void InputStripsTest::unmutesWhenTheGainIsTurned() {
    InputBench bench(4);
    bench.load();
    bench.input().setValueGAIN(30);

    QCOMPARE(bench.click("MUTE"), "MUTE=1");
    // The bench turns on setGainAffectMute(), so turning the gain also lifts the mute, after the
    // gain has gone out.
    QCOMPARE(bench.turn(1), "GAIN=31 MUTE=0");

    bench.countSolo(true);
    // MUTE=1 comes from the counted solo and had not been read yet. Turning the gain then makes
    // the strip solo itself, since lifting its own mute would not make it heard.
    QCOMPARE(bench.turn(1), "MUTE=1 GAIN=32 Solo=1 MUTE=0");
    QCOMPARE(bench.stored("SOLO"), "true");
}

void InputStripsTest::sendsTheMuteOfASoloWithoutStoringIt() {
    InputBench bench(6);
    bench.load();

    bench.countSolo(true);
    QCOMPARE(bench.sent(), "MUTE=1");
    // The device confirms the mute that the solo caused. It must not be taken for the user's own
    // mute, or the strip would stay muted once the solo ends.
    bench.input().setValueMUTE(true);
    QCOMPARE(bench.stored("MUTE"), "false");
    // A load during a solo sends the mute in force, not the stored false.
    QCOMPARE(bench.load(), "GAIN=-6 MUTE=1 ANTI=0");
    bench.countSolo(false);
    QCOMPARE(bench.sent(), "MUTE=0");

    QCOMPARE(bench.click("MUTE"), "MUTE=1");
    // The strip's own solo overrides its own mute. The stored mute stays true, so it returns when
    // the solo ends.
    QCOMPARE(bench.click("SOLO"), "Solo=1 MUTE=0");
    QCOMPARE(bench.click("SOLO"), "Solo=0 MUTE=1");
    QCOMPARE(bench.stored("MUTE"), "true");
}

void InputStripsTest::silencesAHiddenStrip() {
    InputBench bench(4);
    bench.load();
    bench.click("ANTI");
    bench.click("SOLO");

    bench.input().setWidgetEnableWithUpdate(false);
    // Hiding sends the silent state, but the buttons keep theirs, as the check on ANTI and MUTE
    // below shows.
    QCOMPARE(bench.sent(), "Solo=0 MUTE=1 ANTI=0");
    // The click is remembered without being sent; 48V=1 goes out when the strip returns.
    QCOMPARE(bench.click("48V"), "");
    QVERIFY(bench.isOn("ANTI") && !bench.isOn("MUTE"));

    bench.input().setWidgetEnableWithUpdate(true);
    QCOMPARE(bench.sent(), "Solo=1 48V=1 MUTE=0 ANTI=1");

    bench.input().setWidgetEnable(false);
    // A hidden strip still sends its gain, its mute and ANTI off at a load, but neither its source
    // nor 48V.
    QCOMPARE(bench.load(), "GAIN=26 MUTE=1 ANTI=0");
}

void InputStripsTest::sendsAFixedGainWhileMutedIfAsked() {
    InputBench bench(3);
    bench.load();
    bench.input().setMuteAffectGain(true);

    // Muting also sends a low gain, -88 unless setGainWidgetDisable() sets another. Unmuting
    // brings back the -6 of the dial.
    QCOMPARE(bench.click("MUTE"), "GAIN=-88 MUTE=1");
    QCOMPARE(bench.click("MUTE"), "GAIN=-6 MUTE=0");
    bench.input().setGainWidgetDisable(-70).setWidgetEnableWithUpdate(false);
    QCOMPARE(bench.sent(), "GAIN=-70 MUTE=1");
}

void InputStripsTest::announcesTheBalance() {
    InputBench bench(1);

    // The second, equal value sends nothing. 100 is the centre, so 150 shows as R50.
    bench.microphone().setValueBalance(150).setValueBalance(150);
    QCOMPARE(bench.sent(), "Balance=150");
    QCOMPARE(bench.input().findChild<HSliderS1M1*>()->text(), "R50");
    QCOMPARE(bench.stored("Balance"), "150");
}

void InputStripsTest::loadsTheBalanceThatItShows_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("shown");

    // The balance runs from 0 to 200 and anything beyond stops at the nearer end, even -1e30,
    // which no int can hold. A fraction is dropped: 150.5 gives 150.
    QTest::newRow("too large") << "500"
                               << "BalanceLoad=200"
                               << "R";
    QTest::newRow("negative") << "-1e30"
                              << "BalanceLoad=0"
                              << "L";
    QTest::newRow("a fraction") << "150.5"
                                << "BalanceLoad=150"
                                << "R50";
    // The slider shows that no balance is known, and the mixer strip learns the same.
    QTest::newRow("no number") << "abc"
                               << "BalanceLoad="
                               << "—";
}

void InputStripsTest::loadsTheBalanceThatItShows() {
    QFETCH(QString, stored);
    QFETCH(QString, announced);
    QFETCH(QString, shown);
    InputBench bench(2);
    bench.load();

    QCOMPARE(list(bench.load({{"Balance", stored}})).filter("Balance"), list(announced));
    QCOMPARE(bench.input().findChild<HSliderS1M1*>()->text(), shown);
}

void InputStripsTest::stepsALineGain_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");

    // The step depends on the part of the scale: 0.5 dB just below the top of 9, and 2 dB from -52
    // down. The bottom at -90 reads as minus infinity.
    QTest::newRow("half a dB") << 9 << "GAIN=8.5"
                               << "+8.5";
    QTest::newRow("two dB") << -52 << "GAIN=-54"
                            << "-54";
    QTest::newRow("to the bottom") << -88 << "GAIN=-90"
                                   << "-∞";
}

void InputStripsTest::stepsALineGain() {
    QFETCH(int, from);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    InputBench bench(6);
    bench.load();

    // Setting the gain this way sends nothing, so the comparison holds the one step of the dial.
    bench.input().setValueGAIN(float(from));
    QCOMPARE(bench.turn(-1), sent);
    QCOMPARE(bench.dial()->text(), shown);
}

void InputStripsTest::announcesPopupButtons() {
    InputBench bench(7);
    bench.load();
    const QString before = bench.group();
    QStringList words;

    QTest::mouseClick(bench.button("COMP"), Qt::RightButton);
    // The announcement may come late. The macro evaluates its expression again at each try, and
    // since changes() empties the record, the words have to be gathered in a list.
    QTRY_COMPARE(words += bench.changes(), list("COMP=Show"));
    bench.click("NC");
    QTRY_COMPARE(words += bench.changes(), list("COMP=Show NC=On"));
    // Reported as on first, so the click below turns it off.
    bench.microphone().setValueDucking(true);
    bench.click("DUCKING");
    QTRY_COMPARE(words += bench.changes(), list("COMP=Show NC=On DUCKING=Off"));

    // The right click asks for the popup without switching the button, and none of these buttons
    // leaves a trace in the workspace.
    QVERIFY(!bench.isOn("COMP"));
    QCOMPARE(bench.group(), before);
}

void InputStripsTest::feedsTheSidesOfAStereoMeterApart() {
    const InputBench bench(3);
    const auto* meter = bench.input().findChild<LevelMeter*>();

    // 1 lies above zero and counts as a clip, -200 does not. Bar 0 is the left side and bar 1 the
    // right.
    bench.line().setVolumeMeterLeft(-200).setVolumeMeterRight(1);
    QVERIFY(!meter->bar(0).reading().clip);
    QVERIFY(meter->bar(1).reading().clip);
}

void InputStripsTest::placesItsControls_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<QSize>("size");
    // Meter, dial and the groups 1 to 3; an empty rectangle for what is absent or hidden.
    QTest::addColumn<QList<QRect>>("places");

    const auto row = [](const char* name, int member, QSize size, const QList<QRect>& places) {
        QTest::newRow(name) << member << size << places;
    };
    // The Live and J35 meters take 8 % and 32 % of the width, 8 % and 57 % of the height, without
    // fractions: at 80 by 220 that is 6, 17, 25 and 125.
    row("Live", 1, {100, 300},
        {{8, 24, 32, 171}, {0, 198, 100, 57}, {48, 33, 38, 38}, {20, 247, 59, 49}, {38, 66, 60, 100}});
    row("Pro", 5, {100, 300}, {{8, 24, 32, 150}, {0, 177, 100, 57}, {38, 93, 60, 80}, {20, 226, 59, 69}, {}});
    row("line", 6, {100, 400}, {{15, 32, 70, 200}, {0, 236, 100, 76}, {}, {2, 302, 95, 110}, {}});
    row("J35 1", 7, {80, 220}, {{6, 17, 25, 125}, {0, 144, 80, 41}, {}, {7, 181, 64, 40}, {40, 48, 30, 94}});
    row("J35 2", 8, {140, 280},
        {{11, 22, 44, 159}, {0, 183, 140, 53}, {70, 30, 53, 31}, {13, 230, 113, 70}, {70, 61, 53, 165}});
}

void InputStripsTest::placesItsControls() {
    QFETCH(int, member);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, places);
    const InputBench bench(member);
    bench.input().resize(size);

    QList<QRect> found;
    for (const QString& name : list("VolumeMeter Dial PushButtonGroup1 PushButtonGroup2 PushButtonGroup3")) {
        const auto* control = bench.input().findChild<QWidget*>("widget" + name);
        // A missing control and a hidden one both count as an empty rectangle, so a row does not
        // tell them apart.
        found.append(control && control->isVisible() ? control->geometry() : QRect());
    }
    QCOMPARE(found, places);
}

void InputStripsTest::placesTheCloseButton_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<QRect>("place");
    // A band 58 high, where int(58 / 100.0 * 50) is 28.
    QTest::newRow("Live") << 1 << QRect(62, 14, 29, 29);
    // One pixel smaller than on the Live strip, yet both buttons end at the same edges: 62 + 29
    // and 63 + 28 are 91, 14 + 29 and 15 + 28 are 43.
    QTest::newRow("Pro") << 4 << QRect(63, 15, 28, 28);
    QTest::newRow("Pro, no selector") << 5 << QRect(63, 15, 28, 28);
}

void InputStripsTest::placesTheCloseButton() {
    QFETCH(int, member);
    const InputBench bench(member);
    // The height is chosen for the rounding: it makes the band 58 high, where the two ways of
    // halving differ.
    bench.input().resize(100, 725);
    QTEST(bench.input().findChild<QWidget*>("pushButtonClose")->geometry(), "place");
}

void InputStripsTest::leavesEveryButtonWithinReach() {
    for (int member = 1; member <= 8; ++member) {
        const InputBench bench(member);
        QWidget* strip = &bench.strip();
        // Twice the minimum size gives the controls room, so a button that cannot be reached is
        // covered by another control and not squeezed.
        strip->resize(2 * strip->minimumSize());
        for (const auto* button : strip->findChildren<QPushButton*>()) {
            // childAt() returns the topmost child at a point. If it is not the button itself,
            // something lies over the button's centre and would take its clicks.
            if (button->isVisible())
                QCOMPARE(strip->childAt(button->mapTo(strip, button->rect().center())), button);
        }
    }
}

void InputStripsTest::goesByItsClassUntilNamed() {
    // Without a name the strip takes that of its class; a name passed to the constructor wins.
    QCOMPARE(InputS1M7().objectName(), "InputS1M7");
    QCOMPARE(InputS1M7(nullptr, "Input_IN1").objectName(), "Input_IN1");
}

QCC_TEST_MAIN(InputStripsTest)
#include "tst_InputStrips.moc"
