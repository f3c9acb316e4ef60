/*
 * Drives the J35 output panel and its type button through clicks, entries and stored values, then
 * compares what was sent, stored and lit with literal text. The panel tests go through a Rig,
 * which shows one strip and collects what it sends. Reading the sent text also empties it, so each
 * comparison covers just the actions since the last read. A load comes first in nearly every panel
 * test, because it gives the panel its values and clears the sent text for the steps after it.
 * Table tests take their rows from the function with the same name and the ending _data.
 */
#include "GainMeter.h"
#include "J35_PrivateWidget3.h"
#include "J35_PrivateWidget3_1.h"
#include "PageStrips.h"
#include "PictureSwitch.h"
#include "StripRig.h"
#include "TestMain.h"
#include "UnreadTexts.h"
#include "ValueControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QStyle>

namespace {

/// The panel as the Pro page sets it up. What it sends leaves the bands out, unless a test asks for them.
class Rig : public StripRig {
public:
    // With bands a first load sends 54 values instead of 4, so they are off by default to keep the
    // expected texts short. The choice is made before the panel is shown.
    explicit Rig(bool sendsBands = false)
        : StripRig(PageStrips::withSources(
              PageStrips::stepped<J35_PrivateWidget3>("Output_HP", "HP", {0, 0, -99, -99, -30}))) {
        panel().setSendDataEQ(sendsBands);
        show();
    }

    // The cast is unchecked. It holds because the constructor builds the strip as a
    // J35_PrivateWidget3, so both must change together.
    J35_PrivateWidget3& panel() const { return static_cast<J35_PrivateWidget3&>(strip()); }

    // The name is the part after "PushButton", as in "Mute" or "635". The result is what this
    // click sent, provided the earlier output was read first.
    QString press(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(child("PushButton" + name), button);
        return sent();
    }

    // The clickable part is a tool button inside pushButtonType, so a click on the outer widget
    // would not do. A left click moves to the next enabled configuration; a right click opens the
    // menu instead.
    QString step() {
        QTest::mouseClick(child("pushButtonType")->findChild<QToolButton*>(), Qt::LeftButton);
        return sent();
    }

    /// Waits for what a click on EQ sends once its kind is known.
    QString sentSoon() {
        // The text is gathered with += because each poll empties what was sent. The result of the
        // wait is dropped on purpose: after a timeout the text is empty and the caller's
        // comparison fails.
        QString text;
        std::ignore = QTest::qWaitFor([&] { return !(text += sent()).isEmpty(); });
        return text;
    }

    // Names come in the order of the child widgets, not of the clicks, so "Gain Mute 635" says
    // nothing about which was pressed first.
    QString lit() const {
        QStringList names;
        for (const PictureSwitch* button : strip().findChildren<PictureSwitch*>()) {
            if (button->isLit())
                names.append(button->objectName().remove("PushButton"));
        }
        return names.join(' ');
    }
};

QString jacks(int line, int jack635, int jack35) {
    return QString::asprintf("OutputDevice@Line=%d OutputDevice@6.35=%d OutputDevice@3.5=%d", line, jack635, jack35);
}

} // namespace

class tst_J35OutputPanel : public QObject {
    Q_OBJECT

private slots:
    // Bit n of the mask enables position n + 1. Mask 30 has bits 1 to 4, so positions 2 to 5 are
    // enabled, and five clicks from 1 give 2, 3, 4, 5 and then 2 again. Mask 65 enables 1 and 7.
    void typeButtonSteps_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("steps");
        QTest::newRow("round") << 30 << 1 << "23452";
        // An empty mask emits nothing at all, while a mask without a usable entry, such as 128 for
        // position 8 of 7, still reports the current position on every click.
        QTest::newRow("none enabled") << 0 << 1 << "";
        QTest::newRow("only the current") << 4 << 3 << "33333";
        QTest::newRow("no current") << 65 << 0 << "17171";
        QTest::newRow("negative") << 65 << INT_MIN << "17171";
        QTest::newRow("beyond the list") << 30 << 9 << "99999";
        QTest::newRow("bits without entries") << 128 << 2 << "22222";
    }

    void typeButtonSteps() {
        QFETCH(int, mask);
        QFETCH(int, current);
        J35_PrivateWidget3_1 button;
        // Seven entries make bits 0 to 6 usable, which is what the rows with 65 and 128 rely on.
        for (int entry = 0; entry < 7; ++entry)
            button.addAction(QString::number(entry), {});
        button.setSelectedState(mask).setCurrentIndex(current);

        QString steps;
        connect(&button, &J35_PrivateWidget3_1::currentTypeChanged,
                [&](int index) { steps += QString::number(index); });
        for (int click = 0; click < 5; ++click)
            QTest::mouseClick(button.findChild<QToolButton*>(), Qt::LeftButton);
        QTEST(steps, "steps");
    }

    void typeButtonLeavesTheApplicationsStyleAlive() {
        // A QPointer turns null when its object is destroyed, so it tells whether deleting the
        // button took the shared style along. Other widgets of the application still draw with
        // that style.
        const QPointer<QStyle> style = QApplication::style();
        delete new J35_PrivateWidget3_1;
        QVERIFY(style);
    }

    void rightClickOpensTheTypeMenu() {
        Rig rig;
        rig.load();
        rig.panel().AppSettingsChanged({}, "Language", "Chinese");
        QCOMPARE(rig.child<QLineEdit>("lineEdit")->text(), "模拟输出");

        QTest::mouseClick(rig.child("pushButtonType")->findChild<QToolButton*>(), Qt::RightButton);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        // Box n stands for bit n of the stored list. The list starts at 30; clicking box 1 takes 2
        // away and box 6 adds 64, which gives 92.
        const auto boxes = menu->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 7);
        QCOMPARE(boxes[1]->text(), "线路");
        boxes[1]->click();
        boxes[6]->click();
        menu->close();
        QCOMPARE(rig.stored("OutputDeviceConfigList"), "92");
        // Line has just been taken off the list, so the step passes it over and lands on the 6.35
        // jack.
        QCOMPARE(rig.step(), jacks(0, 1, 0));

        // A further load must not bring the title back to English.
        rig.load();
        QCOMPARE(rig.child<QLineEdit>("lineEdit")->text(), "模拟输出");
    }

    void showsOneTitle() {
        Rig rig;
        rig.load();
        QCOMPARE(rig.child<QLineEdit>("lineEdit")->text(), "Analog");
        QCOMPARE(rig.stored("ChannelName"), "HP");
    }

    void newWorkspaceStartsAtTheDefaultLevel() {
        Rig rig(true);
        Triples triples(rig.panel());
        rig.load();
        const QStringList sent = triples.take();
        // Source, left gain, right gain and mute make 4 values, and ten bands with five fields
        // each make 50.
        QCOMPARE(sent.size(), 54);
        QCOMPARE(sent.first(4).join(' ').remove("Output_HP "), "AudioSource=Mix A GAINLeft=-30 GAINRight=-30 MUTE=0");
        QCOMPARE(sent.last(5).join(' ').remove("Output_HP@EQ@1@10 "), "Type=0 Gain=0 Freq=1000 Q=0.7 Switch=1");
        QCOMPARE(rig.stored("OutputDeviceConfigList"), "30");
        // A band is stored as type, gain, frequency, Q and switch, joined by bars in the order
        // they are sent.
        QCOMPARE(rig.stored("Line_Eq@10"), "0|0|1000|0.7|1");
        QCOMPARE(rig.stored("LineHeadphone635_Mute"), "0");
        QCOMPARE(rig.lit(), "Line");

        // The level and the mute are changed first, so that values carried over into the other
        // workspace would show in its first send.
        rig.enter("-5");
        rig.press("Mute");
        rig.workspace().open("Other");
        QVERIFY(rig.sent().startsWith("AudioSource=Mix A GAINLeft=-30 GAINRight=-30 MUTE=0 "));
    }

    void configurationsKeepTheirOwnValues() {
        Rig rig;
        rig.load();
        // Line is already lit after the load and its level is the same, so stepping to its
        // configuration has nothing to send. A step sends the differences between two
        // configurations.
        QCOMPARE(rig.step(), "");
        rig.enter("-10");
        QCOMPARE(rig.step(), "GAINLeft=-30 GAINRight=-30 " + jacks(0, 1, 0));
        rig.enter("-40");
        QCOMPARE(rig.press("Mute"), "MUTE=1");
        QCOMPARE(rig.press("Gain"), "GainDevice=On");
        // A change is stored twice, under the prefix of the current configuration and under Temp_.
        QCOMPARE(rig.stored("Headphone635_Mute") + rig.stored("Temp_Mute"), "truetrue");
        QCOMPARE(rig.lit(), "Gain Mute 635");

        // Level, gain switch and mute go back to this configuration's own values. The next step
        // finds the same values there and sends just the jacks.
        QCOMPARE(rig.step(), "GAINLeft=-30 GAINRight=-30 GainDevice=Off MUTE=0 " + jacks(0, 0, 1));
        QCOMPARE(rig.step(), jacks(0, 1, 1));
        QCOMPARE(rig.step(), "GAINLeft=-10 GAINRight=-10 " + jacks(1, 0, 0));
        QCOMPARE(rig.load(), "AudioSource=Mix A GAINLeft=-10 GAINRight=-10 MUTE=0");

        // With volume sending off, the step from -10 to -40 sends no gain, though the gain switch
        // and mute still go out. The level entered afterwards does not replace the stored -40
        // either.
        rig.panel().setSendDataVolume(false);
        QCOMPARE(rig.step(), "GainDevice=On MUTE=1 " + jacks(0, 1, 0));
        rig.enter("-20");
        QCOMPARE(rig.stored("Headphone635_Gain"), "-40");
    }

    void bandsFollowTheConfiguration() {
        Rig rig(true);
        rig.panel().setEqualizerBands(3);
        rig.load();
        // The values are planted for Line while another configuration is current, so the step has
        // to fetch them. Band 2 keeps its gain and Q, and 99.5 becomes 99. Band 3 has four fields
        // instead of five and stays at its defaults.
        rig.workspace().plant("Output_HP", {{"Line_Eq@1", "3|-2.5|80|1.4|0"},
                                            {"Line_Eq@2", "1|nan|99.5|1e99x|2"},
                                            {"Line_Eq@3", "1|2|3|4"},
                                            {"Line_EqSwitch", true}});
        // A field that is no number keeps the band's own, and a frequency is a whole number.
        const QString bands = "Type=3 Gain=-2.5 Freq=80 Q=1.4 Switch=0 Type=1 Gain=0 Freq=99 Q=0.7 Switch=1 "
                              "Type=0 Gain=0 Freq=1000 Q=0.7 Switch=1";
        QCOMPARE(rig.step(), "EQ=On " + bands);
        QVERIFY(rig.load().endsWith("MUTE=0 " + bands));
    }

    /// A load sends no field of a band that is not of its kind, nor any of a band that has not five fields: the
    /// device keeps its own.
    void bandFieldsOfNoKindAreNotSent_data() { UnreadTexts::addFlagRows(); }

    void bandFieldsOfNoKindAreNotSent() {
        QFETCH(QString, stored);
        QFETCH(int, reads);
        Rig rig(true);
        rig.panel().setEqualizerBands(2);
        rig.load();
        // In band 1 the type, gain and Q cannot be read, so just 80 from 80.7 and perhaps the
        // switch go out. Band 2 has three fields and sends nothing.
        const QString sent = rig.load({{"Temp_Eq@1", "x|nan|80.7|1e99x|" + stored}, {"Temp_Eq@2", "4|-3|500"}});
        const QString switched = reads == UnreadTexts::Kept ? QString() : QString(" Switch=%1").arg(reads);
        QVERIFY2(sent.endsWith("MUTE=0 Freq=80" + switched), qPrintable(sent));
    }

    // The state is a sum of 1 for Line, 2 for 6.35 and 4 for 3.5. So 6 lights two jacks, and 12
    // lights 3.5 because the 8 in it is ignored. When no known jack remains, Line is lit.
    void storedStateIsChecked_data() {
        QTest::addColumn<QVariant>("configuration");
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("sound") << QVariant(4) << QVariant(6) << "35 635"
                               << "Headphone35_";
        QTest::newRow("too high") << QVariant(8) << QVariant(0) << "Line"
                                  << "All_";
        QTest::newRow("negative") << QVariant(-1) << QVariant(8) << "Line"
                                  << "All_";
        QTest::newRow("garbage") << QVariant("1e300") << QVariant("nan") << "Line"
                                 << "All_";
        QTest::newRow("text") << QVariant("x") << QVariant(12) << "35"
                              << "Temp_";
    }

    void storedStateIsChecked() {
        QFETCH(QVariant, configuration);
        QFETCH(QVariant, state);
        QFETCH(QString, prefix);
        Rig rig;
        const QString sent = rig.load({{"OutputDeviceConfig", configuration}, {"OutputDeviceState", state}});
        QVERIFY(!sent.contains(jacks(0, 0, 0)));
        QTEST(rig.lit(), "lit");
        // The prefix under which a new level is stored shows which configuration the panel settled
        // on.
        rig.enter("-12");
        QCOMPARE(rig.stored(prefix + "Gain"), "-12");
    }

    /// The fader shows no level, and the device keeps its own, until the user or the device gives the level a number.
    void gainThatIsNoNumberSendsNothing() {
        Rig rig;
        rig.load();
        // A real level comes first, so that a load falling back to the old -12 would be caught.
        rig.enter("-12");
        const QString sent = rig.load({{"Temp_Gain", "loud"}});
        QVERIFY2(!sent.contains("GAINLeft=") && !sent.contains("GAINRight="), qPrintable(sent));
        QVERIFY(!rig.panel().findChild<ValueControl*>()->isKnown());
        QCOMPARE(rig.enter("-20").section(' ', 0, 0), "GAINLeft=-20");
    }

    /// Nor does a later send carry a flag that is no flag, or a source that names none of the menu's: the device keeps
    /// its own until the user sets them.
    void flagsAndSourcesOfNoKindStayUnsent() {
        Rig rig;
        rig.load();
        rig.load({{"Temp_Mute", "abc"}, {"Temp_EqSwitch", "abc"}, {"AudioSource", "Nowhere"}});
        // Moving the fader normally ends a mute, but an unreadable mute flag must not count as
        // one. The jack press adds a second kind of send to the check.
        const QString later = rig.enter("-20") + ' ' + rig.press("635");
        QVERIFY2(!later.contains("MUTE=") && !later.contains("EQ=") && !later.contains("AudioSource="),
                 qPrintable(later));
        // The first click on an unknown flag turns it on.
        QCOMPARE(rig.press("Mute"), "MUTE=1");
    }

    void faderUnmutes() {
        Rig rig;
        rig.load();
        rig.press("Mute");
        QCOMPARE(rig.enter("-20"), "GAINLeft=-20 GAINRight=-20 MUTE=0");

        // With this setting a mute also sends -88 for both sides, and unmuting sends the new level
        // ahead of MUTE=0.
        rig.panel().setMuteAffectGain(true);
        QCOMPARE(rig.press("Mute"), "GAINLeft=-88 GAINRight=-88 MUTE=1");
        QCOMPARE(rig.enter("-21"), "GAINLeft=-21 GAINRight=-21 MUTE=0");
        QCOMPARE(rig.lit(), "Line");
    }

    void hiddenPanelOnlyMutes() {
        Rig rig;
        rig.load();
        // Disabling the panel sends a mute and nothing else. Clicks made meanwhile are kept and go
        // out in one batch when it is enabled again, together with the unmute.
        rig.panel().setWidgetEnableWithUpdate(false);
        QCOMPARE(rig.sent(), "MUTE=1");
        QCOMPARE(rig.press("EQ") + rig.press("35"), "");
        rig.panel().setWidgetEnableWithUpdate(true);
        QCOMPARE(rig.sent(), "EQ=On MUTE=0 " + jacks(1, 0, 1));
    }

    void lastJackStaysOn() {
        Rig rig;
        rig.load();
        QCOMPARE(rig.press("Line"), "");
        QCOMPARE(rig.press("635"), jacks(1, 1, 0));
        QCOMPARE(rig.press("Line"), jacks(0, 1, 0));
        // Each of these calls would leave no jack on or names no usable configuration or state.
        // The 6.35 jack stays on, stored as 2.
        rig.panel().setValue635(false).setDeviceState_byConfig(0).setDeviceState_byConfig(8).setDeviceState_byState(0);
        QCOMPARE(rig.stored("OutputDeviceState"), "2");
        // The arguments are Line, 6.35 and 3.5. Unlike the setters for device reports, this change
        // is sent by updateAttribute.
        rig.panel().setValueDeviceState(true, false, true).updateAttribute();
        QCOMPARE(rig.sent(), jacks(1, 0, 1));
    }

    void equalizerButtonSwitchesAndShows() {
        Rig rig;
        rig.load();
        // A single click sends nothing at once, since a second click may follow and turn it into a
        // double click. That one shows the equalizer and leaves its switch as it is.
        QCOMPARE(rig.press("EQ"), "");
        QCOMPARE(rig.sentSoon(), "EQ=On");
        rig.press("EQ", Qt::RightButton);
        QCOMPARE(rig.sentSoon(), "EQ=Show");
        Gestures::doubleClick(rig.child("PushButtonEQ"));
        QCOMPARE(rig.sent(), "EQ=Show");
        QCOMPARE(rig.lit(), "EQ Line");
    }

    void reportsAreNotSentBack() {
        Rig rig;
        rig.load();
        rig.panel().setValueGAIN(-10).setValueEQ(true).setValueGainDevice(true).setValue35(true).setValueLine(false);
        // Both meters get the same reading, the left before the mute and the right after it. The
        // order in this chain decides between -22 and -90 below.
        rig.panel().setVolumeMeterLeft(-120).setValueMUTE(true).setVolumeMeterRight(-120).updateAttribute();
        QCOMPARE(rig.sent(), "");
        QCOMPARE(rig.lit(), "EQ Gain Mute 35");
        // This is the level -10 followed by the state 4, which is 3.5 alone.
        QCOMPARE(rig.stored("All_Gain") + rig.stored("OutputDeviceState"), "-104");
        QCOMPARE(rig.level("widgetLinkedMeterLeft", GainMeter::Gained), -22);
        QCOMPARE(rig.level("widgetLinkedMeterRight", GainMeter::Gained), -90);
    }

    void echoesWhatItLoads() {
        Rig rig;
        rig.panel().setWidgetEmitAction(true);
        // With echoing on, every stored value is also emitted with the prefix Save_, ahead of the
        // values for the device.
        QVERIFY(rig.load().contains("Save_ChannelName=HP Save_Enable=1 Save_AudioSource=Mix A Save_GAIN=-30 "
                                    "Save_MUTE=0 AudioSource="));
        QCOMPARE(rig.press("Mute"), "Save_Temp_Mute=1 Save_All_Mute=1 MUTE=1");
    }

    void laysOutAtItsSmallest() {
        Rig rig;
        // Each group of four numbers is x, y, width and height, in the order of the names.
        QCOMPARE(rig.places({67, 220}, {"lineEdit", "pushButtonType", "widgetPushButtonGroup2", "widgetLinkedVSlider",
                                        "widgetPushButtonGroup1"}),
                 "0,0,67,17 43,3,22,11 9,37,46,13 26,48,14,144 2,193,62,26");
    }
};

// The .moc file is included because a class with Q_OBJECT that is declared in a source file needs
// its generated code in the same unit.
QCC_TEST_MAIN(tst_J35OutputPanel)
#include "tst_J35OutputPanel.moc"
