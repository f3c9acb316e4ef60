/*
 * Tests four mixer strips through a rig that clicks, types and turns their controls and gathers
 * what they send as one line of text. The strip under test holds one current mix on its controls
 * but sends gain terms for the other mixes as well, working those out from stored values. Each mix
 * has four terms, scaled so that 33554432 is full gain, and tests compare the text exactly, so the
 * order of sends matters as much as the numbers. Reading the sent text also empties it, so a later
 * comparison sees only what came after. After a load or a mix change all four terms of a mix go
 * out; later only the changed ones do.
 */
#include "GainMeter.h"
#include "Gestures.h"
#include "IntegerSlider.h"
#include "MixerS1M1.h"
#include "MixerS1M2.h"
#include "MixerS1M3.h"
#include "MixerS1M4.h"
#include "SoloRig.h"
#include "TestMain.h"
#include "VolumeMeterS1M3.h"

using MixTerms::Terms;

namespace {

constexpr int unity = 33554432;
// A pan in its middle gives each bus half of full gain, hence the four equal terms of `centred`.
constexpr int half = unity / 2;
constexpr Terms silent{};
constexpr Terms straight{unity, 0, 0, unity};
constexpr Terms centred{half, half, half, half};

/// The terms of some mixes, in the order in which they go out.
QString sent(std::initializer_list<std::pair<const char*, Terms>> mixes) {
    // The list doubles as the index into the terms. Each mix adds four entries, so the size modulo
    // four starts again at the first term: the sixth entry, at size 5, takes the second term of
    // the second mix.
    QStringList changes;
    for (const auto& [mix, terms] : mixes) {
        for (const char* term : {"MLCL", "MLCR", "MRCL", "MRCR"})
            changes << QString("%1_Gain%2=%3").arg(mix, term).arg(terms[changes.size() % terms.size()]);
    }
    return changes.join(' ');
}

QString sent(const char* mix, const Terms& terms) {
    return sent({{mix, terms}});
}

/// Those of some changes or stored entries that have this in them.
QStringList having(const QString& part, const QString& entries) {
    // The filter is a plain substring match, so "Solo=1" and other mixes drop out when the part is
    // "MixA". Splitting an empty text gives one empty entry, which the filter removes, so nothing
    // sent compares equal to an empty list.
    return entries.split(' ').filter(part);
}

/// A strip named "Strip" with the channel name "IN", and as much of a field as it reads.
template <typename Strip>
struct Desk : SoloRig {
    // The strip gets the addresses of this desk's own members, which are already initialised when
    // the body runs. A test can therefore change `mixes` or `visible` afterwards and the next load
    // follows it without a new assignment.
    Desk() : SoloRig(new Strip(nullptr, "Strip")) {
        mixer.assignMixer(&mix).assignMixerList(&mixes).assignOriginSoloState(&solos).assignOriginVisibleList(&visible);
        mixer.setChannelName("IN");
    }

    /// Loads a group that has its defaults, changed by these values.
    QString loadWith(const QVariantMap& values) {
        // The first load fills in the defaults, and what it sends is dropped; the caller gets only
        // the text of the second load.
        load();
        return load(values);
    }

    void select(const QString& name) {
        // The strip reads the current mix through its pointer, so the name has to change before
        // the handler is called.
        mix = name;
        mixer.handleFieldMixerChanged(name);
    }

    QString press(int group, const QString& button) {
        return click(button, "widgetPushButtonGroup" + QString::number(group));
    }

    /// In dB: left as reported and on its bus, then the same for the right.
    QList<int> meters() const {
        const auto* left = child<GainMeter>("widgetLinkedMeterLeft");
        const auto* right = child<GainMeter>("widgetLinkedMeterRight");
        return {left->bar(GainMeter::Origin).target(), left->bar(GainMeter::Gained).target(),
                right->bar(GainMeter::Origin).target(), right->bar(GainMeter::Gained).target()};
    }

    QString mix = "MixA";
    QStringList mixes{"MixA", "MixB", "MixC"};
    // The number of solos in each mix, used for the mixes that are not on the controls. The rig's
    // own `soloCount` serves the current one.
    QHash<QString, int> solos;
    // Channel names stand between bars, so a match takes the whole name: "|OTG IN|" does not show
    // the channel "IN". A mix without an entry does not show it either.
    QHash<QString, QString> visible{{"MixA", "|IN|"}, {"MixB", "|AUX|IN|"}, {"MixC", "|IN|"}};
    Strip& mixer = static_cast<Strip&>(strip());
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with the suffix
// _data supplies the rows of the slot it is named after. Each test builds its own strips, so none
// depends on an earlier one.
class MixerStripsTest : public QObject {
    Q_OBJECT

private slots:
    void aLoadSendsTheOtherMixesFirst();
    void aMixChangeIsSilentAndThenSendsEverything();
    void otherMixesFollowTheirStoredValues_data();
    void otherMixesFollowTheirStoredValues();
    void aSoloMutesWithoutStoring();
    void anUnreadFaderIsHeldBackUntilItIsSet();
    void anUnreadPanIsHeldBackUntilItIsSet();
    void aHiddenStripIsSilentAndGivesUpItsSolos();
    void aBalanceReachesEveryMix();
    void eachViewKeepsItsOwnValues();
    void unlinkedSidesActAlone();
    void theStripWithoutPhaseInvert();
    void echoesEveryMix();
    void metersShowTheBuses();
    void stereoMetersFollowTheView();
    void layouts();
};

void MixerStripsTest::aLoadSendsTheOtherMixesFirst() {
    Desk<MixerS1M2> desk;
    desk.visible["MixC"] = "|OTG IN|";
    desk.mixes << "MixD";
    // Before the first load, even a fader set by the user sends nothing.
    QCOMPARE(desk.enter("-3"), "");

    // MixC lists only another name and MixD has no entry, so both go out silent. MixA is current
    // and comes last, although it stands first in the list.
    QCOMPARE(desk.load(), sent({{"MixB", straight}, {"MixC", silent}, {"MixD", silent}, {"MixA", straight}}));
    QCOMPARE(having("MixD", desk.group()), QStringList({"MixD_GAIN=0", "MixD_MUTE=false", "MixD_SOLO=false"}));
    // The cross terms stay at zero and are not repeated. This strip gives 133582599 for 12 dB
    // where MixerS1M4 gives 133582600, so the expected numbers cannot be shared between the two.
    QCOMPARE(desk.enter("12"), "MixA_GainMLCL=133582599 MixA_GainMRCR=133582599");
    QCOMPARE(desk.enter("-90"), "MixA_GainMLCL=0 MixA_GainMRCR=0");
}

void MixerStripsTest::aMixChangeIsSilentAndThenSendsEverything() {
    Desk<MixerS1M2> desk;
    desk.loadWith({{"MixA_MUTE", true}, {"MixB_GAIN", 30}});
    desk.select("MixB");
    QCOMPARE(desk.sent(), "");
    // The stored 30 is held to the fader's top of 12, and the mute of MixA must not follow to
    // MixB.
    QCOMPARE(desk.child<IntegerSlider>("widgetLinkedVSlider")->value(), 12);
    QVERIFY(!desk.mixer.getMuteState());

    // The first touch after the change sends all four terms, zeros included, because the change
    // itself sent none. -6 dB is about 0.5012 of 33554432, which gives 16817052.
    QCOMPARE(desk.enter("-6"), sent("MixB", {16817052, 0, 0, 16817052}));
    QCOMPARE(desk.stored("MixB_GAIN"), "-6");
    QCOMPARE(desk.stored("MixA_GAIN"), "0");

    desk.select("MixA");
    // MixA was loaded muted, so this press releases the mute.
    QCOMPARE(desk.press(1, "MUTE"), sent("MixA", straight));
}

void MixerStripsTest::otherMixesFollowTheirStoredValues_data() {
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<int>("solos");
    QTest::addColumn<Terms>("terms");
    const auto row = [](const char* name, const QVariantMap& values, int solos, const Terms& terms) {
        QTest::newRow(name) << values << solos << terms;
    };
    // 12 dB, the top of the fader, as MixerS1M4 rounds it.
    constexpr int top = 133582600;
    row("muted", {{"MixB_MUTE", true}}, 0, silent);
    row("another is soloed", {}, 1, silent);
    row("soloed beats muted", {{"MixB_SOLO", true}, {"MixB_MUTE", true}}, 1, straight);
    // The left pan divides the left channel between the first and third terms. At 25, three
    // quarters (25165824) stay in the first and one quarter (8388608) goes to the third; the
    // inversion then turns every sign.
    row("inverted", {{"MixB_ANTI", true}, {"MixB_BalanceLinkedLeft", 25}}, 0, {-25165824, 0, -8388608, -unity});
    row("the other view is ignored", {{"MixB_MUTELeft", true}, {"MixB_GAINRight", -90}}, 0, straight);
    // Unlinked, each side has its own solo and mute. The right side's solo overrides its mute,
    // while the left is silenced because a solo is counted that is not its own.
    row("one side soloed", {{"MixB_Link", false}, {"MixB_SOLORight", true}, {"MixB_MUTERight", true}}, 1,
        {0, half, 0, half});
    // Unlinked pans start in the middle, so each side's gain is halved: 12 dB on the right gives
    // 133582600 / 2 = 66791300.
    row("one side inverted", {{"MixB_Link", false}, {"MixB_ANTILeft", true}, {"MixB_GAINRight", 12}}, 0,
        {-half, 66791300, -half, 66791300});
    row("fader beyond its top", {{"MixB_GAIN", 40}}, 0, {top, 0, 0, top});
    // The value goes down to the whole dB below, -90, which is silence, and not to the nearer -89.
    row("a fraction of a dB", {{"MixB_GAIN", -89.4}}, 0, silent);
    // Pans are held to 0 and 100, so the left channel goes wholly to the right bus and the right
    // channel wholly to the left.
    row("pans beyond their ends", {{"MixB_BalanceLinkedLeft", 1e30}, {"MixB_BalanceLinkedRight", -1e30}}, 0,
        {0, unity, unity, 0});
}

void MixerStripsTest::otherMixesFollowTheirStoredValues() {
    QFETCH(QVariantMap, values);
    QFETCH(int, solos);
    QFETCH(Terms, terms);
    Desk<MixerS1M4> desk;
    desk.solos["MixB"] = solos;
    // MixA is current here, so the terms of MixB come from its stored values alone.
    QCOMPARE(having("MixB", desk.loadWith(values)).join(' '), sent("MixB", terms));

    // The controls must come to the same result, or the sound would jump when the mix is first touched.
    desk.soloCount = solos;
    // A mix change sends nothing by itself, so the update is what brings out the terms as the
    // controls give them.
    desk.select("MixB");
    desk.mixer.updateAttribute();
    QCOMPARE(desk.sent(), sent("MixB", terms));
}

void MixerStripsTest::aSoloMutesWithoutStoring() {
    Desk<MixerS1M2> desk;
    desk.load();
    // Stands for a solo on some other strip: it silences this one but leaves the stored mute
    // alone.
    desk.countSolo(true);
    QCOMPARE(desk.sent(), "MixA_GainMLCL=0 MixA_GainMRCR=0");
    QCOMPARE(desk.stored("MixA_MUTE"), "false");

    // While another strip's solo silences this one, pressing MUTE turns on its own solo instead of
    // changing the mute.
    QCOMPARE(desk.press(1, "MUTE"), "Solo=1 MixA_GainMLCL=33554432 MixA_GainMRCR=33554432");
    QCOMPARE(desk.stored("MixA_SOLO"), "true");
}

/// A fader whose stored text is no number shows that it knows no value and sends nothing of it: neither its load nor
/// whatever next sends the strip's terms, a mute or a solo. A mute still silences, and the fader goes out once the user
/// sets it.
void MixerStripsTest::anUnreadFaderIsHeldBackUntilItIsSet() {
    Desk<MixerS1M2> desk;
    desk.load();
    // Gives the fader a known value other than its default first, so that keeping the old value
    // after the unreadable load would show up.
    QCOMPARE(desk.enter("-6"), "MixA_GainMLCL=16817052 MixA_GainMRCR=16817052");

    QCOMPARE(having("MixA", desk.load({{"MixA_GAIN", "abc"}})), QStringList());
    QVERIFY(!desk.child<IntegerSlider>("widgetLinkedVSlider")->isKnown());
    QCOMPARE(desk.stored("MixA_GAIN"), "abc");
    QCOMPARE(having("MixA", desk.press(1, "SOLO")), QStringList());
    QCOMPARE(having("MixA", desk.press(1, "SOLO")), QStringList());

    QCOMPARE(desk.press(1, "MUTE"), sent("MixA", silent));
    QCOMPARE(having("MixA", desk.press(1, "MUTE")), QStringList());
    // All four terms go out, although the mute had already sent zeros for the two cross terms.
    QCOMPARE(desk.enter("0"), sent("MixA", {33554432, 0, 0, 33554432}));
}

/// A pan that is no number shows that it knows no value, and the terms of its channel alone are held back until the
/// user turns it, a mute's too. The first turn goes out even where the dial stays at its end.
void MixerStripsTest::anUnreadPanIsHeldBackUntilItIsSet() {
    Desk<MixerS1M4> desk;
    desk.load();
    auto* right = desk.child<ValueControl>("widgetDialRight");
    Gestures::notches(right, -1);
    // One notch takes the right pan from 100 to 99: 1% of 33554432 is 335544 and 99% is 33218888.
    const QString rightPanned = "MixA_GainMLCR=335544 MixA_GainMRCR=33218888";
    QCOMPARE(desk.sent(), rightPanned);

    QCOMPARE(having("MixA", desk.load({{"MixA_BalanceLinkedRight", "nan"}})).join(' '),
             "MixA_GainMLCL=33554432 MixA_GainMRCL=0");
    QVERIFY(!right->isKnown());
    // The third term is missing because the load had just sent it as zero. The two right terms do
    // go out, since a mute is silent whatever the pan is.
    QCOMPARE(desk.press(1, "MUTE"), "MixA_GainMLCL=0 MixA_GainMLCR=0 MixA_GainMRCR=0");
    QCOMPARE(desk.press(1, "MUTE"), "MixA_GainMLCL=33554432");
    Gestures::notches(right, 1);
    QCOMPARE(desk.sent(), "MixA_GainMLCR=0 MixA_GainMRCR=33554432");
}

void MixerStripsTest::aHiddenStripIsSilentAndGivesUpItsSolos() {
    Desk<MixerS1M4> desk;
    // The rig's count starts at the two solos that the loaded group holds, one for each side.
    desk.soloCount = 2;
    desk.loadWith({{"MixA_Link", false}, {"MixA_SOLOLeft", true}, {"MixA_SOLORight", true}});

    desk.mixer.setWidgetEnableWithUpdate(false);
    // Both side solos are given up before the terms go to zero. The stored solos remain, which is
    // why showing the strip again announces them once more.
    QCOMPARE(desk.sent(), "Solo=0 Solo=0 " + sent("MixA", silent));
    QCOMPARE(having("MixA", desk.load()).join(' '), sent("MixA", silent));
    desk.mixer.setWidgetEnableWithUpdate(true);
    QCOMPARE(desk.sent(), "Solo=1 Solo=1 " + sent("MixA", centred));
}

void MixerStripsTest::aBalanceReachesEveryMix() {
    Desk<MixerS1M3> desk;
    desk.visible.remove("MixC");
    // 100 is the middle of this balance, and before the first load the setter only keeps it.
    desk.mixer.setBalanceL(100, true).setBalanceR(100, true);
    QCOMPARE(desk.sent(), "");
    QCOMPARE(having("MixA", desk.load()).join(' '), sent("MixA", centred));

    desk.mixer.setBalanceL(150, true);
    // 150 of 200 puts three quarters of the left channel, 25165824, into the third term and leaves
    // 8388608 in the first. MixB gets all its terms and the hidden MixC gets zeros, while MixA
    // gets only the two that changed.
    QCOMPARE(desk.sent(), sent({{"MixB", {8388608, half, 25165824, half}}, {"MixC", silent}}) +
                              " MixA_GainMLCL=8388608 MixA_GainMRCL=25165824");

    // With false the balance is taken but not sent; it goes out with the next call that passes
    // true. -7 is held to 0 and 500 to 200, which together make the mix straight.
    desk.mixer.setBalanceL(-7, false);
    QCOMPARE(desk.sent(), "");
    desk.mixer.setBalanceR(500, true);
    QCOMPARE(having("MixA", desk.sent()).join(' '), sent("MixA", straight));
}

void MixerStripsTest::eachViewKeepsItsOwnValues() {
    Desk<MixerS1M4> desk;
    // isVisible() is true only inside a shown window, so the strip has to be shown before the
    // checks below.
    desk.mixer.show();
    QVERIFY(desk.child("widgetPushButtonGroup1")->isHidden() && desk.child("widgetPushButtonGroup2")->isHidden());
    desk.load();
    QCOMPARE(having("MixC_", desk.group()).size(), 17);
    QVERIFY(desk.child("widgetLinkedVSlider")->isVisible() && desk.child("widgetUnlinkMeter")->isHidden());

    QCOMPARE(desk.enter("12"), "MixA_GainMLCL=133582600 MixA_GainMRCR=133582600");
    QCOMPARE(desk.press(1, "ANTI"), "MixA_GainMLCL=-133582600 MixA_GainMRCR=-133582600");
    // The unlinked view has its own gain, inversion and pans, all still at their defaults, so the
    // 12 dB and the inversion do not carry over.
    QCOMPARE(desk.clickLink(), sent("MixA", centred));
    QVERIFY(desk.child("widgetLinkedVSlider")->isHidden() && desk.child("widgetUnlinkMeter")->isVisible());
    QCOMPARE(desk.stored("MixA_Link"), "false");
    QCOMPARE(desk.stored("MixB_Link"), "true");

    Gestures::notches(desk.child("widgetDialRight"), 1);
    // One notch from 50 to 51 leaves 49% of full gain in the second term and puts 51% in the
    // fourth. The same dial serves both views, so its stored key and its default change with the
    // link.
    QCOMPARE(desk.sent(), "MixA_GainMLCR=16441672 MixA_GainMRCR=17112760");
    QCOMPARE(desk.stored("MixA_BalanceUnlinkRight"), "51");
    QCOMPARE(desk.clickLink(), sent("MixA", {-133582600, 0, 0, -133582600}));
    QCOMPARE(desk.child<ValueControl>("widgetDialRight")->defaultValue(), 100.F);
}

void MixerStripsTest::unlinkedSidesActAlone() {
    Desk<MixerS1M4> desk;
    // Has to come before the load, which writes the default link state into each mix.
    desk.mixer.setLinkDefaultState(false);
    QCOMPARE(desk.load(), sent({{"MixB", centred}, {"MixC", centred}, {"MixA", centred}}));

    QCOMPARE(desk.press(3, "ANTI"), "MixA_GainMLCR=-16777216 MixA_GainMRCR=-16777216");
    // -6 dB gives 16817052, and the middle pan halves it to 8408526.
    QCOMPARE(desk.enter("-6", "widgetUnlinkVSliderLeft"), "MixA_GainMLCL=8408526 MixA_GainMRCL=8408526");
    QCOMPARE(desk.press(2, "SOLO"), "Solo=1 MixA_GainMLCR=0 MixA_GainMRCR=0");
    QCOMPARE(having("MixA_", desk.group()).filter("=true"), QStringList({"MixA_ANTIRight=true", "MixA_SOLOLeft=true"}));

    // The side's solo leaves the count with its view.
    QVERIFY(desk.clickLink().contains("MixA_GainMRCR=33554432"));
    QCOMPARE(desk.soloCount, 0);
}

void MixerStripsTest::theStripWithoutPhaseInvert() {
    Desk<MixerS1M1> desk;
    desk.load();
    // Three entries fewer than the 17 of MixerS1M4, which also stores an inversion for the linked
    // view and for each side.
    QCOMPARE(having("MixC_", desk.group()).size(), 14);

    desk.mixes << "MixD";
    desk.visible["MixD"] = "|IN|";
    // A stored inversion has no effect on this strip, so MixB stays straight.
    QCOMPARE(desk.loadWith({{"MixB_ANTI", true}}),
             sent({{"MixB", straight}, {"MixC", straight}, {"MixD", {unity, unity, 0, 0}}, {"MixA", straight}}));

    desk.clickLink();
    // Here one button group holds the buttons of both sides and the button's name tells them
    // apart; MixerS1M4 has a group for each side.
    QCOMPARE(desk.press(2, "MUTERight"), "MixA_GainMLCR=0 MixA_GainMRCR=0");
    QCOMPARE(desk.stored("MixA_MUTERight"), "true");
    QCOMPARE(desk.stored("MixA_MUTELeft"), "false");
}

void MixerStripsTest::echoesEveryMix() {
    Desk<MixerS1M2> desk;
    desk.mixes = QStringList{"MixA", "MixD"};
    desk.mixer.setWidgetEmitAction(true);
    // Each mix's echo comes before its terms, and the channel name comes once, ahead of the
    // current mix. MixD echoes Enable=0 because no entry in `visible` shows the channel there.
    QCOMPARE(desk.loadWith({{"MixA_GAIN", -90}, {"MixD_MUTE", true}}),
             "Save_MixD_Enable=0 Save_MixD_GAIN=0 Save_MixD_SOLO=0 Save_MixD_MUTE=1 " + sent("MixD", silent) +
                 " Save_ChannelName=IN Save_MixA_Enable=1 Save_MixA_GAIN=-90 Save_MixA_SOLO=0 Save_MixA_MUTE=0 " +
                 sent("MixA", silent));
    desk.mixer.setWidgetEnableWithUpdate(false);
    // The fader at -90 had already brought every term to zero, so hiding the strip has none left
    // to send.
    QCOMPARE(desk.sent(), "Save_MixA_Enable=0");
}

void MixerStripsTest::metersShowTheBuses() {
    {
        Desk<MixerS1M2> desk;
        desk.loadWith({{"MixA_GAIN", -6}});
        desk.mixer.setVolumeMeterLeft(-200).setVolumeMeterRight(-300);
        // Readings come in tenths of a dB, so -200 shows as -20, and the fader's -6 puts the bus
        // at -26. A mute empties the bus bars only; a cleared side falls to -90.
        QCOMPARE(desk.meters(), QList({-20, -26, -30, -36}));
        desk.press(1, "MUTE");
        desk.mixer.setVolumeMeterLeft(-200).setVolumeMeterRightClear();
        QCOMPARE(desk.meters(), QList({-20, -90, -90, -90}));
    }
    Desk<MixerS1M3> desk;
    desk.load();
    desk.mixer.setBalanceL(100, false).setBalanceR(100, false).setVolumeMeterRight(INT_MIN).setVolumeMeterLeft(-200);
    // The right input is held to -90, yet the right bus still moves, because half of the left
    // channel reaches it.
    QCOMPARE(desk.meters(), QList({-20, -26, -90, -27}));
    desk.mixer.setVolumeMeterLeft(INT_MAX).setVolumeMeterLeft(2).setVolumeMeterRight(-900);
    // Readings above zero are ignored and the bar keeps its last value; -900 is the bottom where
    // the right bar already stands.
    QCOMPARE(desk.meters(), QList({-20, -26, -90, -27}));
}

void MixerStripsTest::stereoMetersFollowTheView() {
    Desk<MixerS1M4> desk;
    desk.loadWith({{"MixA_BalanceLinkedRight", 0}, {"MixA_MUTERight", true}});
    desk.mixer.setVolumeMeterLeft(-200).setVolumeMeterRight(-200);
    // Both channels meet on the left bus, where two equal signals add 6 dB: -20 becomes -14.
    // Nothing reaches the right bus, and the side mute has no part in the linked view.
    QCOMPARE(desk.meters(), QList({-20, -14, -20, -90}));

    desk.clickLink();
    desk.mixer.setVolumeMeterLeft(-100);
    const auto* meter = desk.child<VolumeMeterS1M3>("widgetUnlinkMeter");
    // Now the side mute counts, so both buses carry only the left channel, halved by its middle
    // pan.
    QCOMPARE(meter->bar(VolumeMeterS1M3::LeftGained).target(), -16);
    QCOMPARE(meter->bar(VolumeMeterS1M3::RightGained).target(), -17);
    desk.mixer.setVolumeMeterRightSlip();
    QCOMPARE(meter->bar(VolumeMeterS1M3::LeftOrigin).target(), -10);
    QCOMPARE(meter->bar(VolumeMeterS1M3::RightOrigin).target(), -90);
}

void MixerStripsTest::layouts() {
    // The strip is a temporary that lives until the call ends, so the geometry is returned by
    // value.
    const auto geometry = [](QWidget&& strip, const char* control) {
        strip.resize(200, 400);
        strip.show();
        return strip.findChild<QWidget*>(control)->geometry();
    };
    QCOMPARE(geometry(MixerS1M2(), "widgetLinkedVSlider"), QRect(76, 39, 48, 288));
    QCOMPARE(geometry(MixerS1M2(), "widgetPushButtonGroup1"), QRect(14, 330, 172, 143));
    QCOMPARE(geometry(MixerS1M4(), "widgetLinkedMeterRight"), QRect(122, 102, 50, 200));
    QCOMPARE(geometry(MixerS1M4(), "widgetUnlinkVSliderRight"), QRect(142, 88, 36, 213));
    QCOMPARE(geometry(MixerS1M4(), "widgetPushButtonGroup3"), QRect(100, 302, 79, 139));
    QCOMPARE(geometry(MixerS1M1(), "widgetLinkedMeterRight"), QRect(124, 128, 46, 220));
    QCOMPARE(geometry(MixerS1M1(), "widgetUnlinkVSliderRight"), QRect(146, 116, 36, 232));

    // A band 58 high, where int(58 / 100.0 * 50) is 28.
    const auto closeButton = [](QWidget&& strip) {
        strip.resize(200, 725);
        strip.show();
        return strip.findChild<QWidget*>("pushButtonClose")->geometry();
    };
    for (const QRect place : {closeButton(MixerS1M2()), closeButton(MixerS1M3()), closeButton(MixerS1M4())})
        QCOMPARE(place, QRect(163, 15, 28, 28));
}

QCC_TEST_MAIN(MixerStripsTest)
#include "tst_MixerStrips.moc"
