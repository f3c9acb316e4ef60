/*
 * Checks the stereo strips of the Mobile and Easy pages, which differ in how they express gain and
 * mute to the device. Some send one gain and some a gain for each side; some have a mute word, one
 * mutes through its gains as well, and one sends linear mixer gains with no mute word. The shared
 * tests run over rows of strip makers, and the rest take one class each. A StripRig loads the
 * strip, plays the user and returns the words sent since it was last asked.
 */
#include "OriginS1M12.h"
#include "OriginS1M13.h"
#include "OriginS1M6.h"
#include "OriginS1M7.h"
#include "OriginS1M8.h"
#include "OriginS1M9.h"
#include "PageStrips.h"
#include "SettingsStore.h"
#include "StripRig.h"
#include "TestMain.h"

#include <QScopeGuard>

using namespace PageStrips;

namespace {

const QString leftMeter = "widgetLinkedMeterLeft";
const QString rightMeter = "widgetLinkedMeterRight";

using Maker = OriginStereoStrip* (*)();

// Gives the classes the same name and gain range, so that rows differ in the class alone.
template <typename Strip>
OriginStereoStrip* likeBluetooth() {
    return stepped<Strip>("Strip", "BT", bluetooth);
}

/// The strips with a stepped gain, and the attributes by which each sends it.
void addSteppedStrips() {
    // The gain column is a pattern. QString::arg fills both places of a repeated %1, so one call
    // gives the expected text for a single gain as well as for two sides.
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("gain");
    QTest::newRow("Mobile source") << &likeBluetooth<OriginS1M12> << "GAIN=%1";
    QTest::newRow("Easy source") << &likeBluetooth<OriginS1M9> << "GAIN=%1";
    QTest::newRow("Mobile output") << &likeBluetooth<OriginS1M13> << "GAINLeft=%1 GAINRight=%1";
    QTest::newRow("Easy output") << &likeBluetooth<OriginS1M6> << "GAINLeft=%1 GAINRight=%1";
}

} // namespace

class OriginStereoStripsTest : public QObject {
    Q_OBJECT

private slots:
    void sendsAllAtALoadAndUnmutesAfterTheGain_data() { addSteppedStrips(); }
    void sendsAllAtALoadAndUnmutesAfterTheGain();
    void takesDeviceValuesSilently_data() { addSteppedStrips(); }
    void takesDeviceValuesSilently();
    void isMutedWhileHidden_data() { addSteppedStrips(); }
    void isMutedWhileHidden();
    void echoesInTheOrderOfItsKeys();
    void survivesAnyStoredGain_data();
    void survivesAnyStoredGain();
    void recordingMutesThroughItsGain();
    void playbackSendsLinearGains();
    void sourceMetersIgnoreTheMute();
    void outputMetersFollowFaderAndMute();
    void mobileOutputTranslatesItsName();
    void mobileOutputLoadsItsNameInTheLanguage_data();
    void mobileOutputLoadsItsNameInTheLanguage();
    void laysOut_data();
    void laysOut();
};

void OriginStereoStripsTest::sendsAllAtALoadAndUnmutesAfterTheGain() {
    QFETCH(Maker, make);
    QFETCH(QString, gain);
    StripRig rig(make());
    // Before its first load the strip has nothing to tell the device, and an update must stay
    // silent.
    rig.strip().updateAttribute();
    QCOMPARE(rig.sent(), "");

    QCOMPARE(rig.load(), gain.arg(-6) + " MUTE=0");
    QCOMPARE(rig.group(), "ChannelName=BT GAIN=-6 MUTE=false Strip=true");
    QCOMPARE(rig.load(), gain.arg(-6) + " MUTE=0");

    QCOMPARE(rig.click("MUTE"), "MUTE=1");
    QCOMPARE(rig.load(), gain.arg(-6) + " MUTE=1");
    // One step is 0.5, from -6 to -5.5. The gain precedes the unmute, so the device has the new
    // level by the time it opens.
    QCOMPARE(rig.turn(1), gain.arg(-5.5) + " MUTE=0");
    QCOMPARE(rig.load(), gain.arg(-5.5) + " MUTE=0");
}

void OriginStereoStripsTest::takesDeviceValuesSilently() {
    QFETCH(Maker, make);
    QFETCH(QString, gain);
    OriginStereoStrip* strip = make();
    StripRig rig(strip);
    rig.load();

    StereoChannel& channel = *strip;
    channel.setValueGAIN(-20).setValueMUTE(true);
    strip->updateAttribute();
    QCOMPARE(rig.sent(), "");
    QCOMPARE(rig.group(), "ChannelName=BT GAIN=-20 MUTE=1 Strip=true");
    QCOMPARE(rig.load(), gain.arg(-20) + " MUTE=1");
}

void OriginStereoStripsTest::isMutedWhileHidden() {
    QFETCH(Maker, make);
    QFETCH(QString, gain);
    StripRig rig(make());
    rig.load();

    rig.strip().setWidgetEnableWithUpdate(false);
    QCOMPARE(rig.sent(), "MUTE=1");
    // On a strip in view this turn would also unmute. Hidden, it sends the gain alone, and the
    // stored mute stays the user's own, which is what showing the strip again restores.
    QCOMPARE(rig.turn(-1), gain.arg(-6.5));
    QCOMPARE(rig.stored("MUTE"), "false");
    rig.strip().setWidgetEnableWithUpdate(true);
    QCOMPARE(rig.sent(), "MUTE=0");
}

void OriginStereoStripsTest::echoesInTheOrderOfItsKeys() {
    StripRig rig(stepped<OriginS1M12>("Input_BT", "BT", bluetooth));
    rig.strip().setWidgetEmitAction(true);
    // At a load the Save_ words come first as a block and the values follow. At a turn each Save_
    // word stands directly before the value it belongs to.
    QCOMPARE(rig.load({{"ChannelName", "Phone"}, {"GAIN", -9}, {"MUTE", true}}),
             "Save_ChannelName=Phone Save_Enable=1 Save_MUTE=1 Save_GAIN=-9 GAIN=-9 MUTE=1");
    QCOMPARE(rig.turn(-1), "Save_GAIN=-9.5 GAIN=-9.5 Save_MUTE=0 MUTE=0");
}

void OriginStereoStripsTest::survivesAnyStoredGain_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sent");
    // The return type is spelled out so that the lambda converts to a Maker, whose functions
    // return the base class.
    const Maker whole = []() -> OriginStereoStrip* { return named<OriginS1M7>("Strip", "Loopback 1/2"); };
    QTest::newRow("a dial stays") << &likeBluetooth<OriginS1M12> << "1e300"
                                  << "GAIN=0";
    QTest::newRow("a fader stops at its end") << &likeBluetooth<OriginS1M9> << "-1e300"
                                              << "GAIN=-89";
    // Nothing goes out for the gain, so the mute comes first.
    QTest::newRow("not a number") << &likeBluetooth<OriginS1M9> << "nan"
                                  << "MUTE=0";
    QTest::newRow("whole, too low") << whole << "-2147483648"
                                    << "GAINLeft=-90";
    // The strip with whole steps goes down to -13, where merely cutting off the fraction would
    // give -12.
    QTest::newRow("whole, a fraction") << whole << "-12.5"
                                       << "GAINLeft=-13";
}

void OriginStereoStripsTest::survivesAnyStoredGain() {
    QFETCH(Maker, make);
    QFETCH(QString, stored);
    StripRig rig(make());
    QTEST(rig.load({{"GAIN", stored}}).section(' ', 0, 0), "sent");
}

void OriginStereoStripsTest::recordingMutesThroughItsGain() {
    StripRig rig(mutedByGain<OriginS1M7>("Loopback_LB12", "Loopback 1/2"));
    QCOMPARE(rig.load(), "GAINLeft=0 GAINRight=0 MUTE=0");

    QCOMPARE(rig.click("MUTE"), "GAINLeft=-90 GAINRight=-90 MUTE=1");
    // Unlike the stepped strips, this one stays muted when its gain changes. The new gain is
    // stored at once and reaches the device with the unmute, because the gains are what carries
    // the mute.
    QCOMPARE(rig.enter("-12"), "");
    QCOMPARE(rig.stored("GAIN"), "-12");
    QCOMPARE(rig.click("MUTE"), "GAINLeft=-12 GAINRight=-12 MUTE=0");

    rig.strip().setWidgetEnableWithUpdate(false);
    QCOMPARE(rig.sent(), "GAINLeft=-90 GAINRight=-90 MUTE=1");
}

void OriginStereoStripsTest::playbackSendsLinearGains() {
    const QString straight = "GainMLCL=%1 GainMRCR=%1";
    StripRig rig(named<OriginS1M8>("Mixer_PB12", "Playback 1/2"));
    // Gain 0 is sent as 33554432, and other gains scale it by 10^(gain/20) with the fraction cut
    // off: 12 gives a factor of 3.98107 and 133582599, -6 gives 0.501187 and 16817052. The bottom,
    // -90, is sent as plain 0 although the formula would give about 1061. The two crossed gains
    // are 0 and go out at the load, not with later changes.
    QCOMPARE(rig.load(), "GainMLCL=33554432 GainMLCR=0 GainMRCL=0 GainMRCR=33554432");
    QCOMPARE(rig.enter("-90"), straight.arg(0));
    QCOMPARE(rig.enter("12"), straight.arg(133582599));

    QCOMPARE(rig.click("MUTE"), straight.arg(0));
    QCOMPARE(rig.enter("-6"), "");
    QCOMPARE(rig.click("MUTE"), straight.arg(16817052));

    rig.strip().setWidgetEnableWithUpdate(false);
    QCOMPARE(rig.sent(), straight.arg(0));
}

void OriginStereoStripsTest::sourceMetersIgnoreTheMute() {
    // This strip is used without a rig, so the test owns it. Its two sides are the bars 0 and 1 of
    // one meter, where the Easy strip has a meter for each side.
    const std::unique_ptr<OriginStereoStrip> mobile(likeBluetooth<OriginS1M12>());
    mobile->setValueMUTE(true).setVolumeMeterLeft(-100).setVolumeMeterRight(-200);
    QCOMPARE(mobile->findChild<LevelMeter*>()->bar(0).target(), -10);
    QCOMPARE(mobile->findChild<LevelMeter*>()->bar(1).target(), -20);

    OriginStereoStrip* easy = likeBluetooth<OriginS1M9>();
    const StripRig rig(easy);
    easy->setValueMUTE(true).setVolumeMeterLeft(-100).setVolumeMeterRight(-200);
    QCOMPARE(rig.level(leftMeter), -10);
    QCOMPARE(rig.level(rightMeter), -20);
}

void OriginStereoStripsTest::outputMetersFollowFaderAndMute() {
    OriginStereoStrip* strip = likeBluetooth<OriginS1M6>();
    const StripRig rig(strip);
    // The order matters, as a meter value is worked out when it arrives. The left one comes before
    // the mute: -100 tenths is -10, and with the gain of -9.5 makes -19.5, shown as -19. The right
    // one comes after it, so its gained level is at the bottom while the original level still
    // shows -20.
    strip->setValueGAIN(-9.5).setVolumeMeterLeft(-100).setValueMUTE(true).setVolumeMeterRight(-200);
    QCOMPARE(rig.level(leftMeter, GainMeter::Gained), -19);
    QCOMPARE(rig.level(rightMeter, GainMeter::Origin), -20);
    QCOMPARE(rig.level(rightMeter, GainMeter::Gained), -90);
}

void OriginStereoStripsTest::mobileOutputTranslatesItsName() {
    StripRig rig(stepped<OriginS1M13>("Output_LB12", "Recording", recording));
    const auto shownIn = [&rig](const QString& language) {
        rig.strip().AppSettingsChanged({}, "Language", language);
        return rig.child<QLineEdit>("lineEdit")->text();
    };
    rig.load();
    QCOMPARE(shownIn("Chinese"), "录制");
    // An unknown language leaves the text as it was. Asking after Chinese rather than at the start
    // is what shows this.
    QCOMPARE(shownIn("Klingon"), "录制");
    QCOMPARE(rig.stored("ChannelName"), "Recording");
    QCOMPARE(shownIn("English"), "Recording");

    rig.strip().setChannelName("OTG OUT");
    // OTG OUT has no Chinese form, so the language change leaves the earlier text standing.
    QCOMPARE(shownIn("Chinese"), "Recording");
    rig.strip().setChannelName("HP OUT");
    QCOMPARE(shownIn("Chinese"), "耳机输出");
}

void OriginStereoStripsTest::mobileOutputLoadsItsNameInTheLanguage_data() {
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("its English name in Chinese") << "Recording"
                                                 << "Chinese"
                                                 << "Recording"
                                                 << "录制";
    QTest::newRow("its Chinese name in Chinese") << "HP OUT"
                                                 << "Chinese"
                                                 << "耳机输出"
                                                 << "耳机输出";
    QTest::newRow("its Chinese name in English") << "HP OUT"
                                                 << "English"
                                                 << "耳机输出"
                                                 << "HP OUT";
    // A name is translated when it is this channel's own, in either language. Recording is not HP
    // OUT's, so it counts as a name the user gave and stays.
    QTest::newRow("another strip's name") << "HP OUT"
                                          << "Chinese"
                                          << "Recording"
                                          << "Recording";
    QTest::newRow("a name without Chinese") << "OTG OUT"
                                            << "Chinese"
                                            << "OTG OUT"
                                            << "OTG OUT";
}

void OriginStereoStripsTest::mobileOutputLoadsItsNameInTheLanguage() {
    QFETCH(QString, channel);
    QFETCH(QString, language);
    QFETCH(QString, stored);
    SettingsStore::setValue("Language", language);
    // The language is shared by the whole program. The guard puts it back even when a failed
    // comparison returns early, so later tests still find English.
    const auto english = qScopeGuard([] { SettingsStore::setValue("Language", "English"); });

    StripRig rig(stepped<OriginS1M13>("Output_HP", channel, recording));
    rig.load({{"Output_HP", true}, {"ChannelName", stored}});
    QTEST(rig.child<QLineEdit>("lineEdit")->text(), "shown");
    // Translation concerns what is shown; the stored name must not be rewritten by it.
    QCOMPARE(rig.stored("ChannelName"), stored);
}

void OriginStereoStripsTest::laysOut_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("places");
    const QStringList row{leftMeter, "widgetLinkedVSlider", rightMeter, "widgetPushButtonGroup1"};
    QTest::newRow("Mobile source")
        << &likeBluetooth<OriginS1M12> << QStringList{"widgetVolumeMeter", "widgetDial", "widgetPushButtonGroup2"}
        << "16,24,68,171 0,213,100,57 15,261,72,42";
    QTest::newRow("Mobile output") << &likeBluetooth<OriginS1M13> << row
                                   << "6,48,30,219 38,35,24,231 64,48,30,219 14,264,72,42";
    QTest::newRow("Easy source") << &likeBluetooth<OriginS1M9> << row
                                 << "4,33,33,180 40,33,24,180 64,33,33,180 0,249,100,18";
    QTest::newRow("Easy output") << &likeBluetooth<OriginS1M6> << row
                                 << "7,48,30,165 40,39,24,174 66,48,30,165 0,249,100,18";
}

void OriginStereoStripsTest::laysOut() {
    QFETCH(Maker, make);
    QFETCH(QStringList, children);
    QTEST(StripRig(make()).places({100, 300}, children), "places");
}

QCC_TEST_MAIN(OriginStereoStripsTest)
#include "tst_OriginStereoStrips.moc"
