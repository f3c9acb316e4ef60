/*
 * Checks the microphone strips of the Mobile and Easy pages: what they send at a load and after
 * user input, what they store, and how they take values from the device. Data rows carry a Maker,
 * a function that builds one strip class, so the same test body runs over several classes. A
 * StripRig holds the strip, plays the user and returns the words sent by each action as one
 * string, in which the order of the words counts.
 */
#include "AutoGainS1M1.h"
#include "OriginS1M1.h"
#include "OriginS1M10.h"
#include "OriginS1M11.h"
#include "OriginS1M2.h"
#include "PageStrips.h"
#include "StripRig.h"
#include "TestMain.h"

#include <QTimer>

using namespace PageStrips;

namespace {

using Maker = OriginMicrophoneStrip* (*)();

template <typename Strip>
OriginMicrophoneStrip* input() {
    return microphone<Strip>("Input_IN1", "IN 1");
}

/// Clicks AUTO, and has the script work the dialog. Returns what the strip sent meanwhile.
QString runAutoGain(StripRig& rig, const std::function<void(AutoGainS1M1&)>& script) {
    rig.show();
    // Queued before the click because the script has to run while click() is still busy with the
    // dialog; queued afterwards it would come too late. The strip is the timer's context, so the
    // call is dropped should the strip be gone.
    QTimer::singleShot(0, &rig.strip(), [&] { script(*rig.strip().findChild<AutoGainS1M1*>()); });
    rig.button("AUTO")->click();
    return rig.sent();
}

void press(AutoGainS1M1& dialog, const QString& action) {
    dialog.findChild<QAbstractButton*>("button" + action)->click();
}

} // namespace

class OriginMicrophoneStripsTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAndSends_data();
    void loadsAndSends();
    void choosesAMicrophone_data();
    void choosesAMicrophone();
    // Borrows the rows for their strips; the test fetches the maker and leaves the other columns
    // alone.
    void takesDeviceValuesSilently_data() { choosesAMicrophone_data(); }
    void takesDeviceValuesSilently();
    void hiddenLeavesSourceAndPhantomPower();
    void asksForEqualiserAndDucking();
    void appliesTheMeasuredGain();
    void aCancelledMeasurementPutsTheGainBack();
    void laysOut_data();
    void laysOut();
};

void OriginMicrophoneStripsTest::loadsAndSends_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("firstUse");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("storedPhantom");
    QTest::newRow("Mobile 1") << &input<OriginS1M10> << "EQ=Off "
                              << "MIC=Mic1 "
                              << "1";
    QTest::newRow("Mobile 2") << &input<OriginS1M11> << "EQ=Off "
                              << ""
                              << "1";
    QTest::newRow("Easy 1") << &input<OriginS1M1> << ""
                            << "MIC=Mic1 "
                            << "true";
    QTest::newRow("Easy 2") << &input<OriginS1M2> << ""
                            << ""
                            << "true";
}

void OriginMicrophoneStripsTest::loadsAndSends() {
    QFETCH(Maker, make);
    QFETCH(QString, firstUse);
    QFETCH(QString, source);
    StripRig rig(make());
    // The EQ word of the Mobile strips belongs to the first load; the load further down expects
    // the source but no EQ. The column strings end in a space so that an empty one leaves no gap.
    QCOMPARE(rig.load(), firstUse + source + "48V=0 GAIN=26 MUTE=0");
    QCOMPARE(rig.group(), "48V=false ChannelName=IN 1 GAIN=26 Input_IN1=true " + source + "MUTE=false");

    QCOMPARE(rig.click("48V"), "48V=1");
    QTEST(rig.stored("48V"), "storedPhantom");
    QCOMPARE(rig.click("MUTE"), "MUTE=1");
    QCOMPARE(rig.load(), source + "48V=1 GAIN=26 MUTE=1");

    // Turning the gain of a muted strip unmutes it, and the new gain goes out before the unmute.
    QCOMPARE(rig.turn(1), "GAIN=27 MUTE=0");
}

void OriginMicrophoneStripsTest::choosesAMicrophone_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("sentForUnknown");
    QTest::addColumn<QString>("shownForUnknown");
    // A source that names none leaves the one shown, and sends nothing: the interface keeps its own.
    QTest::newRow("Mobile") << &input<OriginS1M10> << "48V=0"
                            << "Mic35";
    QTest::newRow("Easy") << &input<OriginS1M1> << "48V=0"
                          << "Mic35";
}

void OriginMicrophoneStripsTest::choosesAMicrophone() {
    QFETCH(Maker, make);
    QFETCH(QString, shownForUnknown);
    StripRig rig(make());
    rig.load();
    QCOMPARE(rig.click("Mic35"), "MIC=Mic35");
    QCOMPARE(rig.stored("MIC"), "Mic35");
    QCOMPARE(rig.click("Mic35"), "");

    // The source leads a load, so looking at the first word is enough: 48V=0 in that place means
    // that no MIC was sent for the unknown name.
    QTEST(rig.load({{"MIC", "Line"}}).section(' ', 0, 0), "sentForUnknown");
    QVERIFY(rig.isOn(shownForUnknown));
}

void OriginMicrophoneStripsTest::takesDeviceValuesSilently() {
    QFETCH(Maker, make);
    OriginMicrophoneStrip* strip = make();
    StripRig rig(strip);
    rig.load();

    strip->setVolumeMeter(-120).setValueMIC("MicHP").setValue48V(true).setValueGAIN(40).setValueMUTE(true);
    strip->updateAttribute();
    QCOMPARE(rig.sent(), "");
    // Meter values come in tenths, so -120 is shown as -12.
    QCOMPARE(rig.level("widgetVolumeMeter"), -12);
    QCOMPARE(rig.group(), "48V=1 ChannelName=IN 1 GAIN=40 Input_IN1=true MIC=MicHP MUTE=1");

    // As a float the largest int rounds up to 2147483648, one more than an int can hold. The strip
    // has to limit the value before converting it, and ends at 88.
    strip->setValueGAIN(float(std::numeric_limits<int>::max()));
    QCOMPARE(rig.load(), "MIC=MicHP 48V=1 GAIN=88 MUTE=1");
}

void OriginMicrophoneStripsTest::hiddenLeavesSourceAndPhantomPower() {
    StripRig rig(input<OriginS1M1>());
    rig.strip().setWidgetEnable(false);
    // While hidden the strip holds back source and phantom power and reports itself muted, but the
    // gain still goes out, 30.9 cut to 30. Showing it again sends what was held back and does not
    // repeat the gain.
    QCOMPARE(rig.load({{"MIC", "Mic35"}, {"48V", "1"}, {"GAIN", 30.9}}), "GAIN=30 MUTE=1");
    rig.strip().setWidgetEnableWithUpdate(true);
    QCOMPARE(rig.sent(), "MIC=Mic35 48V=1 MUTE=0");
}

void OriginMicrophoneStripsTest::asksForEqualiserAndDucking() {
    auto* strip = microphone<OriginS1M11>("Input_IN2", "IN 2");
    StripRig rig(strip);
    rig.load();
    const QString group = rig.group();
    Triples words(*strip);

    strip->setValueDucking(true);
    rig.click("DUCKING");
    // The words do not have to be there when the click returns, so the test waits for each before
    // going on. This keeps the final list in the order of the clicks.
    QTRY_COMPARE(words.count(), 1);
    rig.click("EQ");
    QTRY_COMPARE(words.count(), 2);
    QTest::mouseClick(rig.button("EQ"), Qt::RightButton);
    QTRY_COMPARE(words.count(), 3);
    // Taking EQ back to off from the device makes the next click ask for On again, where a strip
    // that ignored the device would ask for Off.
    strip->setValueEQ(false);
    rig.click("EQ");
    QTRY_COMPARE(words.count(), 4);
    QCOMPARE(words.takeChanges(), QStringList({"DUCKING=Off", "EQ=On", "EQ=Show", "EQ=On"}));
    QCOMPARE(rig.group(), group);
}

void OriginMicrophoneStripsTest::appliesTheMeasuredGain() {
    OriginMicrophoneStrip* strip = input<OriginS1M10>();
    StripRig rig(strip);
    rig.load();

    QString storedMeanwhile;
    const QString sent = runAutoGain(rig, [&](AutoGainS1M1& dialog) {
        press(dialog, "Start");
        // Read while the measurement runs: the device is already at gain 0, but the stored gain
        // must still be the user's 26 until Apply replaces it.
        storedMeanwhile = rig.stored("GAIN");
        for (int sample = 0; sample < 10; ++sample)
            strip->setVolumeMeter(-235);
        press(dialog, "Apply");
    });
    QCOMPARE(sent, "GAIN=0 GAIN=18");
    QCOMPARE(storedMeanwhile, "26");
    QCOMPARE(rig.stored("GAIN"), "18");
    QVERIFY(!rig.isOn("AUTO"));
}

void OriginMicrophoneStripsTest::aCancelledMeasurementPutsTheGainBack() {
    StripRig rig(input<OriginS1M11>());
    rig.load({{"GAIN", 40}, {"MUTE", true}});

    QCOMPARE(runAutoGain(rig, [](AutoGainS1M1& dialog) { dialog.close(); }), "");
    QCOMPARE(rig.stored("MUTE"), "true");

    const auto startAndCancel = [](AutoGainS1M1& dialog) {
        press(dialog, "Start");
        press(dialog, "Cancel");
    };
    // The strip was loaded muted with gain 40. The run sends gain 0 and an unmute, then puts the
    // gain back to 40; no MUTE=1 follows.
    QCOMPARE(runAutoGain(rig, startAndCancel), "GAIN=0 MUTE=0 GAIN=40");
}

void OriginMicrophoneStripsTest::laysOut_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("places");
    const QStringList mobile{"widgetVolumeMeter", "widgetPushButtonGroup1", "widgetPushButtonGroup3", "widgetDial",
                             "widgetPushButtonGroup2"};
    const QStringList easy{"widgetVolumeMeter", "widgetVSlider", "widgetPushButtonGroup1"};
    QTest::newRow("Mobile 1") << &input<OriginS1M10> << mobile
                              << "8,24,32,171 48,48,38,38 38,97,60,100 0,213,100,57 20,261,59,34";
    QTest::newRow("Easy 1") << &input<OriginS1M1> << easy << "19,30,32,180 61,38,20,168 10,213,88,150";
    QTest::newRow("Easy 2") << &input<OriginS1M2> << easy << "19,33,32,180 61,41,20,168 2,243,96,48";
}

void OriginMicrophoneStripsTest::laysOut() {
    QFETCH(Maker, make);
    QFETCH(QStringList, children);
    // The places are one group of numbers for each child, in the order of the children column.
    QTEST(StripRig(make()).places({100, 300}, children), "places");
}

QCC_TEST_MAIN(OriginMicrophoneStripsTest)
#include "tst_OriginMicrophoneStrips.moc"
