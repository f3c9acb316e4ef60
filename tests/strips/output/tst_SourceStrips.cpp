/*
 * Checks the output and loopback strips that have a source menu: which words go out and in what
 * order, and how meters, faders and mutes follow. The outputs have a mute word of their own that
 * the device obeys, while a loopback expresses its mute through gains of -90. The linkable strips,
 * OutputS1M2 and LoopbackS1M2, hold a linked set of controls and one for separate sides, and the
 * link decides whose values are sent. A StripRig plays the user and returns the words sent since
 * it was last asked, so an empty string means that the step was silent.
 */
#include "LoopbackS1M1.h"
#include "LoopbackS1M2.h"
#include "OutputS1M1.h"
#include "OutputS1M2.h"
#include "OutputS1M3.h"
#include "OutputS1M4.h"
#include "PageStrips.h"
#include "StripRig.h"
#include "TestMain.h"
#include "Theme.h"
#include "ValueControl.h"

#include <QMenu>
#include <QToolButton>

using namespace PageStrips;

namespace {

const QString leftMeter = "widgetLinkedMeterLeft";
const QString rightMeter = "widgetLinkedMeterRight";
// One widget shows both sides when the strip is unlinked, so its levels are read by part, where
// the linked set has two meters.
const QString stereoMeter = "widgetUnlinkMeter";
const QString linkedFader = "widgetLinkedVSlider";
const QString leftFader = "widgetUnlinkVSliderLeft";
const QString rightFader = "widgetUnlinkVSliderRight";
const QString linkedMute = "widgetPushButtonGroup1";
const QString leftMute = "widgetPushButtonGroup2";
const QString rightMute = "widgetPushButtonGroup3";

template <typename Strip>
Strip* output() {
    // Returns the concrete class, as tests call setters that the common base lacks.
    return withSources(stepped<Strip>("Output_HP", "HP", headphones));
}

template <typename Strip>
Strip* loopback() {
    return withSources(mutedByGain<Strip>("Loopback_LB12", "Loopback 1/2"));
}

QString choose(StripRig& rig, const QString& source) {
    // Triggers the entry directly, without opening the menu. A name that no entry bears triggers
    // nothing.
    for (QAction* entry : rig.strip().findChild<QToolButton*>()->menu()->findChildren<QAction*>()) {
        if (entry->text() == source)
            entry->trigger();
    }
    return rig.sent();
}

/// For each child, whether it is on show: "110".
QString shown(const StripRig& rig, const QStringList& children) {
    QString flags;
    for (const QString& name : children)
        flags += flagText(!rig.child(name)->isHidden());
    return flags;
}

} // namespace

class SourceStripsTest : public QObject {
    Q_OBJECT

private slots:
    void outputSendsSourceGainsAndMute();
    void aMirroredGainStillReachesBothSides();
    void headphonesAskForTheirEqualiser();
    void headphoneMetersShowOnlyWhatTheyAreFed();
    void loopbackDropsItsMetersForANewSource();
    void aHiddenLoopbackKeepsItsSourceBack();
    void aMenuThatKnowsNoSourceSaysSoAndSendsNone();
    void theLinkChoosesWhoseGainsGoOut();
    void aLoadRepeatsNoMuteOfASide();
    void aMuteThatIsNoFlagHoldsBackTheGainThatCarriesIt_data();
    void aMuteThatIsNoFlagHoldsBackTheGainThatCarriesIt();
    void bothSetsOfMetersFollowTheControlsInUse();
    void linkableOutputKeepsHalfSteps();
    void linkableOutputDropsOneSideOfItsMeters();
    void linkableOutputTakesDeviceValuesOnAllFaders();
    void onlyTheLinkedFaderUnmutes();
    void laysOut();
    void showsAllOfItsNameAndGain();
};

void SourceStripsTest::outputSendsSourceGainsAndMute() {
    auto* strip = output<OutputS1M1>();
    StripRig rig(strip);
    QCOMPARE(rig.load(), "AudioSource=Mix A GAINLeft=-50 GAINRight=-50 MUTE=0");
    QCOMPARE(rig.group(), "AudioSource=Mix A ChannelName=HP GAIN=-50 MUTE=false Output_HP=true");
    QCOMPARE(rig.child<ToolButtonS1M1>("widgetToolButton")->text(), "Mix A");

    QCOMPARE(rig.click("MUTE"), "MUTE=1");
    QCOMPARE(rig.enter("-9.5"), "GAINLeft=-9.5 GAINRight=-9.5 MUTE=0");

    strip->setVolumeMeterLeft(-100);
    QCOMPARE(choose(rig, "AUX"), "AudioSource=AUX");
    QCOMPARE(choose(rig, "AUX"), "");
    // Choosing a source by the menu leaves this strip's meter standing, unlike the loopback's. The
    // load further down, which brings another source, drops it to -90.
    QCOMPARE(rig.level(leftMeter), -10);

    // A source that this page's menu lacks is still the workspace's.
    QCOMPARE(rig.load({{"AudioSource", "FX"}}), "AudioSource=FX GAINLeft=-9.5 GAINRight=-9.5 MUTE=0");
    QCOMPARE(rig.child<ToolButtonS1M1>("widgetToolButton")->text(), "AUX");
    QCOMPARE(rig.level(leftMeter), -90);
}

void SourceStripsTest::aMirroredGainStillReachesBothSides() {
    auto* strip = output<OutputS1M4>();
    StripRig rig(strip);
    rig.load();
    // Feeds the left gain back into the strip while it is still sending, as a device echo would.
    // The strip then already holds -20 when the right side's turn comes, and must send it all the
    // same.
    connect(strip, &StripBase::attributeChanged, strip,
            [strip](const QString&, const QString& attribute, const QString& value) {
                if (attribute == u"GAINLeft")
                    strip->setValueGAIN(value.toFloat());
            });
    QCOMPARE(rig.enter("-20"), "GAINLeft=-20 GAINRight=-20");
}

void SourceStripsTest::headphonesAskForTheirEqualiser() {
    auto* strip = output<OutputS1M4>();
    StripRig rig(strip);
    rig.load();
    const QString group = rig.group();
    Triples words(*strip);

    // The word for a single click comes later than the click, hence the empty result followed by a
    // wait. A double click yields just one Show and no switch, so EQ is still on afterwards.
    QCOMPARE(rig.click("EQ"), "");
    QTRY_COMPARE(words.count(), 1);
    Gestures::doubleClick(rig.button("EQ"));
    QTest::mouseClick(rig.button("EQ"), Qt::RightButton);
    QTRY_COMPARE(words.count(), 3);
    QVERIFY(rig.child<ButtonBlock>("widgetPushButtonGroup2")->isOn("EQ"));

    strip->setValueEQ(false);
    rig.click("EQ");
    QTRY_COMPARE(words.count(), 4);
    QCOMPARE(words.takeChanges(), QStringList({"EQ=On", "EQ=Show", "EQ=Show", "EQ=On"}));
    QCOMPARE(rig.group(), group);
}

void SourceStripsTest::headphoneMetersShowOnlyWhatTheyAreFed() {
    auto* strip = output<OutputS1M4>();
    const StripRig rig(strip);
    // Neither this mute nor the strip's gain may touch the levels: both kinds are fed ready made,
    // in tenths, and shown as they come.
    strip->setValueMUTE(true);
    strip->setVolumeMeterLeftGained(-30).setVolumeMeterRightGained(-40);
    strip->setVolumeMeterLeftOrigin(-10).setVolumeMeterRightOrigin(-20);
    const QList<int> levels{rig.level(leftMeter, GainMeter::Origin), rig.level(rightMeter, GainMeter::Origin),
                            rig.level(leftMeter, GainMeter::Gained), rig.level(rightMeter, GainMeter::Gained)};
    QCOMPARE(levels, QList({-1, -2, -3, -4}));
}

void SourceStripsTest::loopbackDropsItsMetersForANewSource() {
    auto* strip = loopback<LoopbackS1M1>();
    StripRig rig(strip);
    QCOMPARE(rig.load(), "AudioSource=Mix A GAINLeft=0 GAINRight=0 MUTE=0");

    strip->setVolumeMeterLeft(-100).setVolumeMeterRight(-100);
    QCOMPARE(choose(rig, "IN 1+2"), "AudioSource=IN 1+2");
    QCOMPARE(rig.stored("AudioSource"), "IN 1+2");
    QCOMPARE(strip->getAudioSource(), "IN 1+2");
    QCOMPARE(rig.level(leftMeter), -90);
    QCOMPARE(rig.level(rightMeter), -90);
}

void SourceStripsTest::aHiddenLoopbackKeepsItsSourceBack() {
    auto* strip = loopback<LoopbackS1M1>();
    StripRig rig(strip);
    strip->setWidgetEnable(false);
    // The strip was hidden before its first load, so the device hears of silence but not of a
    // source, and getAudioSource is empty until the strip is shown.
    QCOMPARE(rig.load(), "GAINLeft=-90 GAINRight=-90 MUTE=1");
    QCOMPARE(strip->getAudioSource(), "");

    strip->setWidgetEnableWithUpdate(true);
    QCOMPARE(rig.sent(), "AudioSource=Mix A GAINLeft=0 GAINRight=0 MUTE=0");
}

/// A damaged source is shown as no value, in its grey, and the device keeps its own until the
/// user picks one.
void SourceStripsTest::aMenuThatKnowsNoSourceSaysSoAndSendsNone() {
    for (const bool loopbackStrip : {true, false}) {
        // The cast gives both branches of the choice a common pointer type.
        StripBase* strip = loopbackStrip ? static_cast<StripBase*>(loopback<LoopbackS1M2>()) : output<OutputS1M2>();
        StripRig rig(strip);
        // An invalid QVariant stands for the damaged entry.
        QVERIFY(!rig.load({{"AudioSource", QVariant()}}).contains("AudioSource"));
        const auto* menu = strip->findChild<QToolButton*>();
        QCOMPARE(menu->text(), ValueControl::unknownText);
        QVERIFY(menu->styleSheet().contains(QColor(Theme::noValue).name()));
        if (loopbackStrip)
            QCOMPARE(static_cast<LoopbackS1M2*>(strip)->meteredSource(), "Mix A");

        QCOMPARE(choose(rig, "AUX"), "AudioSource=AUX");
        QCOMPARE(menu->text(), "AUX");
        QVERIFY(!menu->styleSheet().contains(QColor(Theme::noValue).name()));
    }
}

void SourceStripsTest::theLinkChoosesWhoseGainsGoOut() {
    const QStringList controls{linkedFader, leftMeter,   rightMeter, linkedMute, leftFader,
                               rightFader,  stereoMeter, leftMute,   rightMute};
    StripRig rig(loopback<LoopbackS1M2>());
    QCOMPARE(rig.load(), "AudioSource=Mix A GAINLeft=0 GAINRight=0 MUTE=0 MUTELeft=0 MUTERight=0");
    QCOMPARE(shown(rig, controls), "111100000");

    // Unlinking changes whose gains count, but both sets stand at 0, so there is nothing to send.
    QCOMPARE(rig.clickLink(), "");
    QCOMPARE(rig.stored("Link"), "false");
    QCOMPARE(shown(rig, controls), "000011111");
    QCOMPARE(rig.click("MUTE", leftMute), "GAINLeft=-90 MUTELeft=1");
    QCOMPARE(rig.enter("12", rightFader), "GAINRight=12");

    // The linked set is unmuted at 0. The left side goes there from the -90 of its mute and the
    // right side from 12.
    QCOMPARE(rig.clickLink(), "GAINLeft=0 GAINRight=0");
    QCOMPARE(rig.click("MUTE", linkedMute), "GAINLeft=-90 GAINRight=-90 MUTE=1");
    // The left side is muted, so its -90 equals what the linked mute has just sent and is not
    // repeated; the right side returns to its own 12. Hiding the strip likewise concerns just the
    // right side.
    QCOMPARE(rig.clickLink(), "GAINRight=12");

    rig.strip().setWidgetEnableWithUpdate(false);
    QCOMPARE(rig.sent(), "GAINRight=-90 MUTERight=1");
}

void SourceStripsTest::aLoadRepeatsNoMuteOfASide() {
    StripRig rig(loopback<LoopbackS1M2>());
    rig.load();
    rig.strip().setWidgetEmitAction(true);
    // The right side is muted, so -90 goes out while its own gain is saved as 0. MUTELeft=0 was
    // already sent by the first load and is left out, whereas the MUTE of the linked set is
    // repeated.
    QCOMPARE(rig.load({{"Link", false}, {"GAINLeft", -7}, {"MUTERight", 1}}),
             "Save_ChannelName=Loopback 1/2 Save_Enable=1 Save_AudioSource=Mix A Save_Link=0 Save_GAIN=0 "
             "Save_GAINLeft=-7 Save_GAINRight=0 Save_MUTE=0 Save_MUTELeft=0 Save_MUTERight=1 "
             "AudioSource=Mix A GAINLeft=-7 GAINRight=-90 MUTE=0 MUTERight=1");
}

void SourceStripsTest::aMuteThatIsNoFlagHoldsBackTheGainThatCarriesIt_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("mute");
    QTest::newRow("linked") << QVariantMap{{"MUTE", "abc"}} << "AudioSource=Mix A" << linkedMute;
    QTest::newRow("linked, damaged") << QVariantMap{{"MUTE", QVariant()}} << "AudioSource=Mix A" << linkedMute;
    QTest::newRow("unlinked") << QVariantMap{{"Link", false}, {"MUTELeft", "yes"}}
                              << "AudioSource=Mix A GAINRight=0 MUTE=0" << leftMute;
}

/// The device has no mute of a loopback, and the gain that carries it keeps the interface's until the mute is set.
void SourceStripsTest::aMuteThatIsNoFlagHoldsBackTheGainThatCarriesIt() {
    QFETCH(QVariantMap, stored);
    QFETCH(QString, mute);
    StripRig rig(loopback<LoopbackS1M2>());
    rig.load();
    QTEST(rig.load(stored), "loaded");
    const QString side = mute == leftMute ? "Left" : "";
    const QString gains = side.isEmpty() ? "GAINLeft=%1 GAINRight=%1 MUTE=%2" : "GAINLeft=%1 MUTELeft=%2";
    // The first click mutes, so the strip still held its mute as off after the bad value. The
    // second click releases the gain that the load kept back.
    QCOMPARE(rig.click("MUTE", mute), gains.arg("-90", "1"));
    QCOMPARE(rig.click("MUTE", mute), gains.arg("0", "0"));
}

void SourceStripsTest::bothSetsOfMetersFollowTheControlsInUse() {
    auto* strip = loopback<LoopbackS1M2>();
    StripRig rig(strip);
    const auto gained = [&rig] {
        return QList{rig.level(leftMeter, GainMeter::Gained), rig.level(stereoMeter, VolumeMeterS1M3::LeftGained),
                     rig.level(rightMeter, GainMeter::Gained), rig.level(stereoMeter, VolumeMeterS1M3::RightGained)};
    };
    rig.load({{"Link", true}, {"GAIN", -3}, {"GAINLeft", 6}, {"MUTERight", true}});
    strip->setVolumeMeterLeft(-100).setVolumeMeterRight(-200);
    // Linked, both sets use the common gain: -10 and -3 make -13, -20 and -3 make -23. The left
    // gain of 6 and the right mute have no effect yet.
    QCOMPARE(gained(), QList({-13, -13, -23, -23}));

    choose(rig, "BT");
    QCOMPARE(gained(), QList({-90, -90, -90, -90}));

    rig.clickLink();
    // The lowest int is first held at -90 and then gained by 6, which makes -84. The right side's
    // own mute now applies and keeps it at -90.
    strip->setVolumeMeterLeft(std::numeric_limits<int>::min()).setVolumeMeterRight(-200);
    QCOMPARE(gained(), QList({-84, -84, -90, -90}));
}

void SourceStripsTest::linkableOutputKeepsHalfSteps() {
    StripRig rig(output<OutputS1M2>());
    rig.load();
    QCOMPARE(rig.enter("-5.5"), "GAINLeft=-5.5 GAINRight=-5.5");
    QCOMPARE(rig.clickLink(), "GAINLeft=-50 GAINRight=-50");

    // Going to another workspace and back makes the fader take its value from the store, so the
    // half step must have survived there.
    rig.workspace().open("Other");
    rig.workspace().open("First");
    QCOMPARE(rig.child<EditableSlider>(linkedFader)->text(), "-5.5");
}

void SourceStripsTest::linkableOutputDropsOneSideOfItsMeters() {
    using Strip = OutputS1M2;
    auto* strip = output<Strip>();
    const StripRig rig(strip);
    // Feeds both sides afresh before each drop, so a drop that touched the other side would show
    // in the last or first pair.
    const auto after = [&](Strip& (Strip::*drop)()) {
        strip->setVolumeMeterLeft(-100).setVolumeMeterRight(-200);
        (strip->*drop)();
        return QList{rig.level(leftMeter), rig.level(stereoMeter, VolumeMeterS1M3::LeftOrigin), rig.level(rightMeter),
                     rig.level(stereoMeter, VolumeMeterS1M3::RightOrigin)};
    };
    for (const auto drop : {&Strip::setVolumeMeterLeftClear, &Strip::setVolumeMeterLeftSlip})
        QCOMPARE(after(drop), QList({-90, -90, -20, -20}));
    for (const auto drop : {&Strip::setVolumeMeterRightClear, &Strip::setVolumeMeterRightSlip})
        QCOMPARE(after(drop), QList({-10, -10, -90, -90}));
}

void SourceStripsTest::linkableOutputTakesDeviceValuesOnAllFaders() {
    auto* strip = output<OutputS1M2>();
    StripRig rig(strip);
    rig.load();

    strip->setValueGAIN(-20).setValueMUTE(true);
    QCOMPARE(rig.clickLink(), "");
    QCOMPARE(rig.group(), "AudioSource=Mix A ChannelName=HP GAIN=-20 GAINLeft=-20 GAINRight=-20 Link=false "
                          "MUTE=1 MUTELeft=1 MUTERight=1 Output_HP=true");

    // This gain is shown but not stored. It goes out at the relinking because the sides still
    // stand at the -20 the device gave.
    strip->setGain(-3).setGainLock(true);
    QVERIFY(!rig.child(linkedFader)->isEnabled());
    QCOMPARE(rig.stored("GAIN"), "-20");
    QCOMPARE(rig.clickLink(), "GAINLeft=-3 GAINRight=-3");
}

void SourceStripsTest::onlyTheLinkedFaderUnmutes() {
    auto* strip = output<OutputS1M2>();
    StripRig rig(strip);
    rig.load();
    strip->setValueMUTE(true);
    QCOMPARE(rig.enter("-4"), "GAINLeft=-4 GAINRight=-4 MUTE=0");

    rig.clickLink();
    // The device muted the sides too, and the linked fader released the linked mute alone. The
    // left fader sends its gain and leaves its side muted.
    QCOMPARE(rig.enter("-8", leftFader), "GAINLeft=-8");
}

void SourceStripsTest::laysOut() {
    const QStringList row{"widgetToolButton", leftMeter, linkedFader, rightMeter, linkedMute};
    QCOMPARE(StripRig(output<OutputS1M1>()).places({56, 220}, row),
             "0,21,56,17 1,46,19,147 21,37,13,155 35,46,19,147 3,191,48,28");
    QCOMPARE(StripRig(output<OutputS1M3>()).places({67, 220}, row),
             "0,21,67,17 3,57,21,136 26,48,14,144 42,57,21,136 9,193,48,28");
    // In this class the name belongs to the block with the EQ button, not to a mute of the left
    // side.
    QCOMPARE(StripRig(output<OutputS1M4>()).places({67, 220}, {"widgetPushButtonGroup2"}), "9,34,46,19");
    QCOMPARE(StripRig(output<OutputS1M4>()).places({100, 500}, {"widgetPushButtonGroup2"}), "15,77,70,29");

    StripRig linkable(loopback<LoopbackS1M2>());
    QCOMPARE(linkable.places({100, 300}, row), "12,30,76,24 14,81,25,186 41,69,18,198 61,81,25,186 20,264,59,34");
    // The two sets share the same space and their places overlap, which works because one set is
    // hidden while the other is in use.
    QCOMPARE(linkable.places({100, 300}, {"pushButtonLink", leftFader, stereoMeter, rightFader, leftMute, rightMute}),
             "39,54,21,12 11,69,18,198 29,81,42,186 71,69,18,198 10,264,40,35 50,264,40,35");
}

void SourceStripsTest::showsAllOfItsNameAndGain() {
    StripRig rig(output<OutputS1M1>());
    rig.load({{"ChannelName", "Loopback 1/2"}, {"GAIN", -6}});
    for (const QSize size : {QSize(56, 220), QSize(67, 220), QSize(112, 440), QSize(90, 600)}) {
        // Called for the resizing; the list of children is empty.
        rig.places(size, {});
        for (QLineEdit* editor : rig.strip().findChildren<QLineEdit*>()) {
            // An editor scrolls when it is painted, and then has no beginning at its left edge.
            editor->grab();
            // Position 0 at the left edge means that the text has not scrolled and so shows its
            // beginning.
            QVERIFY2(editor->cursorPositionAt({0, editor->height() / 2}) == 0, qPrintable(editor->text()));
        }
    }
}

QCC_TEST_MAIN(SourceStripsTest)
#include "tst_SourceStrips.moc"
