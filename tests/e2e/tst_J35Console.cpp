// The two roads through the J35's Pro page: frames to the widgets, and the user's actions to the device.

#include "ButtonBlock.h"
#include "Dial.h"
#include "GainMeter.h"
#include "Gestures.h"
#include "J35Program.h"
#include "TestMain.h"
#include "ToolButtonS1M1.h"
#include "VSliderS1M2.h"

#include <QCheckBox>
#include <QLineEdit>

#include <limits>
#include <memory>

using Children::named;

// All tests share one program and run in the order of their declaration, so what one leaves behind
// is the next one's starting point. The later tests leave channels covered, extreme values stored
// and finally another page active; a new test that needs a fresh Pro page belongs before them.
class tst_J35Console : public QObject {
    Q_OBJECT

    QString stored(const QString& group, const QString& key) const {
        // The cast goes from the widget to its workspace side and throws std::bad_cast if the part
        // has none, so a wrong group name cannot pass as an empty text.
        return dynamic_cast<WorkspaceObserver&>(mProgram->part(group)).storedText(key).orKept({});
    }

    ButtonBlock& effectButtons(const QString& strip) const {
        return *named<ButtonBlock>(mProgram->part(strip), "widgetPushButtonGroup3");
    }

    // Gives left and right as one text, such as "-11 -22". The strip must have both linked meters.
    QString levels(const QString& strip) const {
        const auto level = [&](const char* meter) {
            return named<LevelMeter>(mProgram->part(strip), meter)->bar(GainMeter::Origin).target();
        };
        return QString::asprintf("%d %d", level("widgetLinkedMeterLeft"), level("widgetLinkedMeterRight"));
    }

    QToolButton& sourceButton(const QString& strip) const {
        return *named(mProgram->part(strip), "widgetToolButton")->findChild<QToolButton*>();
    }

    // Triggers the action directly, without opening the menu. The text must match exactly: an
    // unknown source triggers nothing and shows up only in the caller's checks.
    void chooseSource(const QString& strip, const QString& source) const {
        for (QAction* action : sourceButton(strip).menu()->findChildren<QAction*>()) {
            if (action->text() == source)
                action->trigger();
        }
    }

    /// A click on an effect's button acts once it is known to be a single one.
    QStringList sentSoon() const {
        // Each settle() adds the frames sent since the one before, and the wait ends with the
        // first batch that is not empty. Frames sent after that batch are left for the next
        // settle().
        QStringList sent;
        J35Program::await([&] { return !(sent += mProgram->settle()).isEmpty(); });
        return sent;
    }

    std::unique_ptr<J35Program> mProgram;

private slots:
    void initTestCase() {
        mProgram = std::make_unique<J35Program>();
        mProgram->start();
        // Linked, it has the same two meters as the other strips.
        Children::click(mProgram->part("Mixer_IN12"), "pushButtonLink");
    }

    void cleanupTestCase() { mProgram.reset(); }

    // Runs before each test and each data row and discards frames still waiting, so that a later
    // settle() returns only what the test itself caused.
    void init() { mProgram->settle(); }

    void frameIsStoredAndNotSentBack_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const auto row = [](int id, int value, const char* group, const char* key, const char* text) {
            QTest::addRow("%04X=%d", id, value) << id << value << group << key << text;
        };
        row(0x2101, 1, "Input_IN1", "MUTE", "1");
        // A 7 is stored as 1: the value counts as a flag and is not kept as a number. The 2 under
        // 0x3104 is treated the same way.
        row(0x2103, 7, "Input_IN1", "INST", "1");
        row(0x2105, 30, "Input_IN1", "GAIN", "30");
        row(0x2202, 1, "Input_IN2", "48V", "1");
        // The choice is stored by name, 2 as MicHP and 0 as XLR.
        row(0x2206, 2, "Input_IN2", "MIC", "MicHP");
        row(0x2206, 0, "Input_IN2", "MIC", "XLR");
        row(0x2209, 1, "Input_IN2", "ANTI", "1");
        row(0x2301, 1, "Input_OTGIN", "MUTE", "1");
        row(0x2305, -95, "Input_OTGIN", "GAIN", "-95");
        // This id feeds two groups, the headphone strip and its equalizer, so it has a row for
        // each. 0x6B07 does the same.
        row(0x3103, -95, "Output_HP", "All_Gain", "-95");
        row(0x3103, -44, "EQ_HP", "GainOutput", "-44");
        row(0x3104, 2, "Output_HP", "Temp_Mute", "1");
        row(0x3303, -7, "Output_OTGOUT", "GAIN", "-7");
        row(0x3304, 1, "Output_OTGOUT", "MUTE", "1");
        row(0x6B07, 1, "Output_HP", "Temp_EqSwitch", "1");
        row(0x6B07, 0, "EQ_HP", "Switch", "0");
        row(0x7202, 40, "Denoise_IN2", "NoiseReduction", "40");
        row(0x7302, -12, "Compressor_IN1", "Threshold", "-12");
        // The ratio travels in tenths, so 25 is stored as 2.5.
        row(0x7403, 25, "Compressor_IN2", "Ratio", "2.5");
        row(0x7504, 20, "Expander_IN1", "Attack", "20");
        row(0x7608, 60, "Expander_IN2", "Mix", "60");
        row(0x7701, -21, "Ducking", "Threshold", "-21");
        row(0x7702, 150, "Ducking", "Attack", "150");
        row(0x7703, 9, "Ducking", "Reduction", "9");
        row(0x7704, 700, "Ducking", "Release", "700");
        // Here 257, and 16 in the next row, must each set the named key to 1; other keys the frame
        // may touch are not checked.
        row(0x7705, 0x101, "Ducking", "IN1OTGIN", "1");
        row(0x7706, 16, "Ducking", "IN2Playback7_8", "1");
        row(0x8101, 11, "Effect_Integration", "Input1Level", "11");
        row(0x8105, 12, "Effect_Integration", "Input1Dial", "12");
        row(0x8201, 13, "Effect_Integration", "Input2Level", "13");
        row(0x8205, 14, "Effect_Integration", "Input2Dial", "14");
        row(0x8301, 15, "Effect_Integration", "SliderFx", "15");
        row(0x8303, 1, "Effect_Integration", "MuteFX", "1");
        row(0x8304, 1, "Effect_Integration", "ProcessMode", "1");
        row(0x8502, 16, "Effect_Integration", "Delay", "16");
        row(0x8507, 3, "Effect_Integration", "Feedback", "3");
        row(0x8508, 1, "Effect_Integration", "Channel", "1");
        // The order of these two rows matters. The value 4 has to come last, because the rows
        // below expect their values under keys ending in HALL.
        row(0x8601, 5, "Effect_Integration", "ReverbType", "Bypass");
        row(0x8601, 4, "Effect_Integration", "ReverbType", "HALL");
        row(0x8602, 5, "Effect_Integration", "RoomHALL", "5");
        row(0x8603, 17, "Effect_Integration", "DryWetHALL", "17");
        row(0x8604, 8, "Effect_Integration", "DecayHALL", "8");
        // The width travels in hundredths, so 70 is stored as 0.7.
        row(0x8605, 70, "Effect_Integration", "WidthHALL", "0.7");
    }

    void frameIsStoredAndNotSentBack() {
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QString, group);
        QFETCH(QString, key);
        mProgram->deliver(id, value);
        // Flags may be stored as words or as digits; both are brought to 1 and 0 before the
        // comparison with the row's text.
        QTEST(stored(group, key).replace("true", "1").replace("false", "0"), "text");
        // An empty list shows that taking over a reported value did not send it back to the
        // device.
        QCOMPARE(mProgram->settle(), QStringList());
    }

    void bandFramesReachTheirEqualizer() {
        const auto gainOfThirdBand = [this](const QString& equalizer) {
            // The bands' dials share one object name, so the third band is picked by its position
            // among them.
            return mProgram->part(equalizer).findChildren<Dial*>("dialGain").at(2)->value();
        };
        // Gains travel in tenths: -35 must show as -3.5 on the second input and 20 as 2 on the
        // headphones. The ids 0x6303 and 0x630B differ by 8, and the 90 under the second must not
        // reach the headphone dial, which would then show 9. The first input's dial must still be
        // at 0, so no earlier test may move it.
        mProgram->deliver(0x530B, -35);
        mProgram->deliver(0x6303, 20);
        mProgram->deliver(0x630B, 90);
        QCOMPARE(gainOfThirdBand("EQ_IN1"), 0);
        QCOMPARE(gainOfThirdBand("EQ_IN2"), -3.5);
        QCOMPARE(gainOfThirdBand("EQ_HP"), 2);
        QCOMPARE(mProgram->settle(), QStringList());
    }

    void buttonAndPopupStayInStep_data() {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("on");
        QTest::addColumn<QString>("key");
        // The column "on" holds the value that means switched on, which is 0 for COMP and EXP and
        // 1 for the others. Both DUCKING rows share one popup and therefore name a key of their
        // own.
        const auto row = [](int input, const char* button, const char* popup, int id, int on,
                            const char* key = "Switch") {
            QTest::addRow("%s %d", button, input)
                << "Input_IN" + QString::number(input) << button << popup << id << on << key;
        };
        row(1, "NC", "Denoise_IN1", 0x7103, 1);
        row(2, "NC", "Denoise_IN2", 0x7203, 1);
        row(1, "EQ", "EQ_IN1", 0x5B07, 1);
        row(2, "EQ", "EQ_IN2", 0x5B0F, 1);
        row(1, "COMP", "Compressor_IN1", 0x7301, 0);
        row(2, "COMP", "Compressor_IN2", 0x7401, 0);
        row(1, "EXP", "Expander_IN1", 0x7501, 0);
        row(2, "EXP", "Expander_IN2", 0x7601, 0);
        row(1, "DUCKING", "Ducking", 0x7707, 1, "DuckingSwitchIN1");
        row(2, "DUCKING", "Ducking", 0x7807, 1, "DuckingSwitchIN2");
    }

    void buttonAndPopupStayInStep() {
        QFETCH(QString, strip);
        QFETCH(QString, button);
        QFETCH(QString, popup);
        QFETCH(int, id);
        QFETCH(int, on);
        QFETCH(QString, key);
        ButtonBlock& buttons = effectButtons(strip);
        auto& window = mProgram->part<PopupWindow>(popup);

        // Reporting on and then off leaves the effect off, which the click below relies on to
        // switch it on.
        for (const bool reported : {true, false}) {
            mProgram->deliver(id, reported ? on : !on);
            QCOMPARE(buttons.isOn(button), reported);
            QCOMPARE(window.storedFlag(key).read(), reported);
        }
        QCOMPARE(mProgram->settle(), QStringList());

        QTest::mouseClick(buttons.button(button), Qt::LeftButton);
        // The click must send the row's "on" value and nothing else, for example "7301=0" for COMP
        // on input 1.
        QCOMPARE(sentSoon(), QStringList{Simulation::text(id, on)});
        QVERIFY(buttons.isOn(button) && window.storedFlag(key).read() == true);

        // A double click opens the popup and must not switch the effect. If it did, the frame
        // would join the single one expected after the popup's own switch is clicked.
        Gestures::doubleClick(buttons.button(button));
        QVERIFY(window.isVisible());
        // The ducking popup has a switch per input, so "Input_IN1" leads to "buttonSwitchIN1". In
        // a DynamicsWindow the switch is found under the key's name, elsewhere under
        // "buttonSwitch".
        const QString ownSwitch = popup == u"Ducking" ? "buttonSwitch" + strip.right(3) : "buttonSwitch";
        Children::click(window, qobject_cast<DynamicsWindow*>(&window) ? key : ownSwitch);
        QCOMPARE(mProgram->settle(), QStringList{Simulation::text(id, !on)});
        QVERIFY(!buttons.isOn(button));
        Gestures::doubleClick(buttons.button(button));
        QVERIFY(!window.isVisible());
    }

    void aBandsSwitchIsNotTheEqualizers() {
        const auto enableFirstBand = [this](const QString& equalizer) {
            // The first gain dial belongs to the first band, and the check box is looked up beside
            // it, under the same parent.
            named(mProgram->part(equalizer), "dialGain")->parentWidget()->findChild<QCheckBox*>()->click();
        };
        // Both equalizers and both first bands start switched off, since click() toggles and would
        // otherwise switch a band off.
        for (const quint16 id : {0x5B07, 0x5101, 0x6B07, 0x6101})
            mProgram->deliver(id, 0);
        enableFirstBand("EQ_IN1");
        enableFirstBand("EQ_HP");
        // Only the two band ids may go out. A frame under 0x5B07 or 0x6B07 would mean that a band
        // had switched its whole equalizer.
        QCOMPARE(mProgram->settle().join(' '), "5101=1 6101=1");
        QVERIFY(!effectButtons("Input_IN1").isOn("EQ"));
        QCOMPARE(mProgram->part<StripBase>("Output_HP").storedFlag(u"Temp_EqSwitch").read(), false);
    }

    void headphoneFaderAndEqualizerShareOneGain() {
        auto* fader = named<VSliderS1M2>(mProgram->part("Output_HP"), "widgetLinkedVSlider");
        auto* slider = named<VSliderS1M2>(mProgram->part("EQ_HP"), "slider_2");
        // The frame table left 0x3104 at 2, stored as Temp_Mute 1; this clears it before the gain
        // is moved.
        mProgram->deliver(0x3104, 0);

        Gestures::enter(fader->findChild<QLineEdit*>(), "-95");
        // One entry goes out under two ids, in this order.
        QCOMPARE(mProgram->settle().join(' '), "3103=-95 3203=-95");
        // One notch up gives -94 only if the equalizer's slider had already followed the fader to
        // -95. The fader's value below then shows the opposite direction.
        Gestures::notches(slider->findChild<QSlider*>(), 1);
        QCOMPARE(mProgram->settle().join(' '), "3103=-94 3203=-94");
        QCOMPARE(fader->value(), -94);
        QCOMPARE(slider->maximum(), 0);

        Children::click(mProgram->part("Output_HP"), "PushButtonEQ");
        // The button toggles, so this needs 0x6B07 at 0, as the tests before leave it.
        QCOMPARE(sentSoon(), QStringList{"6B07=1"});
        Gestures::doubleClick(named(mProgram->part("Output_HP"), "PushButtonEQ"));
        QVERIFY(mProgram->part("EQ_HP").isVisible());
        // Hidden again because the program lives on for the next test.
        mProgram->part("EQ_HP").hide();
    }

    void sourceButtonTakesTheColourOfItsMix() {
        for (const char* strip : {"Loopback_LB34", "Output_HP", "Output_OTGOUT"}) {
            chooseSource(strip, "Mix B");
            QVERIFY2(sourceButton(strip).styleSheet().contains("#00aaff"), strip);
            chooseSource(strip, "IN 1");
            QVERIFY2(sourceButton(strip).styleSheet().contains("#d8d8d8"), strip);
        }
        // Nothing is collected inside the loop, so all six frames arrive here in the order of the
        // choices: for each strip 2 for "Mix B", then 6 for "IN 1".
        QCOMPARE(mProgram->settle().join(' '), "9302=2 9302=6 3102=2 3102=6 3302=2 3302=6");
    }

    // A level can show in a loopback strip that has its source selected, in a strip of its own, or
    // in both. An empty source or strip leaves out that check.
    void levelsReachTheirMeters_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("strip");
        QTest::newRow("microphones") << 0x2104 << 0x2204 << "IN 1+2"
                                     << "";
        QTest::newRow("equalised") << 0x5B08 << 0x5B10 << ""
                                   << "Mixer_IN12";
        QTest::newRow("otg in") << 0x2304 << 0x2404 << "OTG IN"
                                << "Mixer_OTGIN";
        QTest::newRow("mix a") << 0x4111 << 0x4211 << "Mix A"
                               << "";
        QTest::newRow("mix c") << 0x4511 << 0x4611 << "Mix C"
                               << "";
        QTest::newRow("playback 1/2") << 0x4901 << 0x4902 << "Playback 1/2"
                                      << "Mixer_PB12";
        QTest::newRow("playback 3/4") << 0x4905 << 0x4906 << "Playback 3/4"
                                      << "Mixer_PB34";
        QTest::newRow("playback 7/8") << 0x4909 << 0x490A << "Playback 7/8"
                                      << "Mixer_PB78";
        QTest::newRow("headphones") << 0x3101 << 0x3201 << ""
                                    << "Output_HP";
        QTest::newRow("otg out") << 0x3301 << 0x3401 << ""
                                 << "Output_OTGOUT";
    }

    void levelsReachTheirMeters() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, source);
        QFETCH(QString, strip);
        // The first loopback strip stays on "FX" as a control: it must still read -90 at the end,
        // which shows that a level goes only where its source is selected.
        chooseSource("Loopback_LB12", "FX");
        chooseSource("Loopback_LB56", source.isEmpty() ? "FX" : source);
        // Levels travel in tenths, so -110 must read as -11. Different numbers left and right
        // reveal swapped channels.
        mProgram->deliver(left, -110);
        mProgram->deliver(right, -220);
        if (!source.isEmpty())
            QCOMPARE(levels("Loopback_LB56"), "-11 -22");
        if (!strip.isEmpty())
            QCOMPARE(levels(strip), "-11 -22");
        QCOMPARE(levels("Loopback_LB12"), "-90 -90");
    }

    void unpluggedChannelsAreCovered() {
        const auto covered = [this] {
            QStringList names;
            for (const char* strip : {"Input_IN1", "Input_IN2", "Input_OTGIN", "Output_HP", "Output_OTGOUT"}) {
                // isHidden() tells the overlay's own state, whereas isVisible() would also depend
                // on its parents being shown.
                if (!named(mProgram->part(strip), "widgetOverlay")->isHidden())
                    names.append(strip);
            }
            return names.join(' ');
        };
        // Needs every channel still plugged in, so no earlier test may report one as missing.
        QCOMPARE(covered(), "");
        mProgram->deliver(0x2208, 0);
        // This one frame covers both OTG strips. Below, the 5 under 0x2308 uncovers the input
        // alone, so the two are tracked separately from then on and a value other than 1 also
        // counts as plugged in.
        mProgram->deliver(0x3305, 0);
        QCOMPARE(covered(), "Input_IN2 Input_OTGIN Output_OTGOUT");
        mProgram->deliver(0x2308, 5);
        mProgram->deliver(0x3105, 0);
        QCOMPARE(covered(), "Input_IN2 Output_HP Output_OTGOUT");
    }

    void anyValueIsSafeUnderAnyId() {
        for (const qint32 value : {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), -1, 0}) {
            // Covers 128 channels with 19 parameters each, 2432 ids for each of the four values.
            // The range starts above 0x1101, the id that selects the mode.
            for (int channel = 0x2000; channel < 0xA000; channel += 0x100) {
                for (int parameter = 0; parameter <= 0x12; ++parameter)
                    mProgram->deliver(channel + parameter, value);
            }
            // Grabbing renders the whole window, so the painting code also has to cope with the
            // extreme values.
            QVERIFY(!mProgram->window().grab().isNull());
        }
    }

    void factoryPageDropsWhatBelongsToTheProPage() {
        // Sets known values while the Pro page is still active; a frame that is dropped later must
        // leave these zeros in place.
        for (const quint16 id : {0x8303, 0x2105, 0x3103})
            mProgram->deliver(id, 0);
        mProgram->simulation->setConduct(SimulatedInterface::Conduct::Silent);
        // The page is not changed back, so this has to remain the last test.
        mProgram->window().setPageToActive(MainWindow_J35::PageFcty);
        mProgram->deliver(0x8303, 1);
        mProgram->deliver(0x2105, 40);
        mProgram->deliver(0x3103, -40);
        mProgram->deliver(0x7102, 33);
        // The strips and the effects keep their zeros although 1, 40 and -40 arrived, while the
        // equalizer and the noise reduction take -40 and 33. The frame under 0x3103 is thus
        // dropped by one of its two receivers and stored by the other.
        QCOMPARE(QStringList({stored("Effect_Integration", "MuteFX").replace("false", "0"), stored("Input_IN1", "GAIN"),
                              stored("Output_HP", "Temp_Gain"), stored("EQ_HP", "GainOutput"),
                              stored("Denoise_IN1", "NoiseReduction")})
                     .join(' '),
                 "0 0 0 -40 33");
    }
};

QCC_TEST_MAIN(tst_J35Console)
#include "tst_J35Console.moc"
