/*
 * Drives five effect strips through clicks, dial turns and workspace loads, and compares the
 * messages they send, the values they store and what they show. A bench ties one strip to a
 * workspace and to a recorder of its messages: planted values go into the workspace, a load
 * carries them to the strip, and the recorder hands back what the strip sent. Reading empties the
 * record, so an expected string covers just the steps since the reading before it, and moving a
 * reading changes what the next one must expect.
 */
#include "ButtonBlock.h"
#include "Chart.h"
#include "CompressorS1M1.h"
#include "EffectS1M1.h"
#include "EffectS1M2.h"
#include "EffectS1M3.h"
#include "EffectS1M4.h"
#include "EffectS1M5.h"
#include "NamedControls.h"
#include "PictureButtons.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QFileInfo>
#include <QLabel>

using namespace NamedControls;

namespace {

/// An enabled strip on screen, in a new workspace that it has not loaded yet.
template <typename Strip>
struct Bench {
    // The name set here is also the one that load() plants under and stored() reads under, so all
    // three must change together. The strip is shown because the tests click it with the mouse and
    // ask for the visibility of its children.
    Bench() {
        strip.setName("Effect").setChannelName("Channel").setWidgetEnable(true);
        strip.show();
    }

    // A later load need not repeat what an earlier one planted: once NC2 is loaded, a load that
    // plants a new level alone still sends NC2.
    QString load(const QVariantMap& planted = {}) {
        workspace.plant("Effect", planted);
        workspace.load();
        return changes();
    }

    QString changes() { return triples.takeChanges().join(' '); }
    QString stored(const QString& key) const { return workspace.text("Effect", key); }
    // Folder and extension are cut off, so a picture is told by its bare name, such as PBG5_3.
    QString picture(const char* name) { return QFileInfo(named<PictureButtons>(strip, name)->picture()).baseName(); }

    void press(const char* block, const char* button) {
        QTest::mouseClick(named<ButtonBlock>(strip, block)->button(button), Qt::LeftButton);
    }

    // Declared first because the workspace and the recorder are built from it. Members are
    // destroyed in reverse order, so both are gone before the strip is.
    Strip strip;
    TestWorkspace workspace{{&strip}};
    Triples triples{strip};
};

constexpr const char* levelDial = "dialNoiseReduction";
// Routes and types sit in this one block: the routed noise strip has IN12 and OFF in it, the
// routed reverb strip HALL.
constexpr const char* choices = "widgetPushButtonGroup1";
constexpr const char* mute = "widgetPushButtonGroup2";

} // namespace

class EffectStripsTest : public QObject {
    Q_OBJECT

private slots:
    void noiseStripLoads() {
        Bench<EffectS1M3> bench;
        // With its data switched off a load sends nothing, yet it still fills the workspace with
        // the strip's defaults, which the next comparison lists.
        bench.strip.setIsLoadDatas(false).setWidgetEmitAction(true);
        QCOMPARE(bench.load(), "");
        QCOMPARE(bench.workspace.entries("Effect").join(' '),
                 "ChannelName=Channel Effect=true NoiseReductionBypass=1 NoiseReductionNC1=15 NoiseReductionNC2=30 "
                 "NoiseReductionType=Bypass");

        bench.strip.setIsLoadDatas(true);
        QCOMPARE(bench.load(), "NoiseReductionType=Bypass");
        // The bypass had 1 stored, which is below the dial's range. The load takes it as 15, shows
        // that and writes it back.
        QCOMPARE(bench.stored("NoiseReductionBypass"), "15");
        QCOMPARE(dialValue(bench.strip, levelDial), 15);
        QVERIFY(!named(bench.strip, levelDial)->isEnabled());

        // A fraction is cut off, not rounded, so 40.9 gives 40. A number far beyond the range,
        // such as 1e300, ends at the dial's top of 70.
        QCOMPARE(bench.load({{"NoiseReductionType", "NC2"}, {"NoiseReductionNC2", 40.9}}),
                 "NoiseReductionType=NC2 NoiseReduction=40");
        QCOMPARE(bench.load({{"NoiseReductionNC2", "1e300"}}), "NoiseReductionType=NC2 NoiseReduction=70");

        bench.strip.setIsLoadDatas(false);
        QCOMPARE(bench.load(), "");
        QCOMPARE(bench.picture("ncWidget") + ' ' + bench.picture("ncBypassWidget"), "PBG5_0 PBG3_1");
    }

    void aPickedTypeIsSentAlone() {
        Bench<EffectS1M3> bench;
        bench.load();
        click(bench.strip, "pushButtonNC2");
        // The second click on the type already picked sends nothing more, so one message is
        // expected for two clicks.
        click(bench.strip, "pushButtonNC2");
        QCOMPARE(bench.changes(), "NoiseReductionType=NC2");
        QCOMPARE(bench.picture("ncWidget") + ' ' + bench.picture("ncBypassWidget"), "PBG5_3 PBG3_0");

        // Picking NC2 kept the 15 on the dial although 30 is the default stored for NC2, so two
        // steps lead to 17 and not to 32.
        turn(bench.strip, levelDial, 2);
        QCOMPARE(bench.changes(), "NoiseReduction=17");
        QCOMPARE(bench.stored("NoiseReductionNC2"), "17");

        click(bench.strip, "pushButtonBypassNoise");
        bench.strip.setWidgetEnableWithUpdate(false);
        QCOMPARE(bench.changes(), "NoiseReductionType=Bypass");
        // The level goes along to the type picked: NC2 was left at 17, and 17 is now stored for
        // the bypass too.
        QCOMPARE(bench.stored("NoiseReductionBypass"), "17");
        // A second click on the bypass goes back to the type that was picked before it, here NC2.
        click(bench.strip, "pushButtonBypassNoise");
        QCOMPARE(bench.changes(), "NoiseReductionType=NC2");
    }

    void goingBackFromTheDevicesValueIsSent() {
        Bench<EffectS1M3> bench;
        bench.load();
        bench.load({{"NoiseReductionType", "NC1"}, {"NoiseReductionNC1", 25}});
        bench.strip.setValueNoiseReduction(25).updateAttribute();
        // The strip itself last sent 25, then the device reports 40. The double click takes the
        // dial back to 25, which must be sent because the device no longer holds it. A comparison
        // with the strip's own last message would wrongly find nothing new.
        bench.strip.setValueNoiseReduction(40);
        QCOMPARE(bench.changes(), "");
        Gestures::doubleClick(named(bench.strip, levelDial));
        QCOMPARE(bench.changes(), "NoiseReduction=25");
    }

    void aTypeWithoutKeysStoresNoLevel() {
        Bench<EffectS1M3> bench;
        bench.load();
        // QSettings warns when it is given an empty key. A type with no key of its own must
        // therefore not reach the settings at all, and such a warning fails the test.
        QTest::failOnWarning(QRegularExpression("[Ee]mpty key"));
        bench.strip.setValueNoiseReductionType("NC3", false).setValueNoiseReduction(45);
        turn(bench.strip, levelDial, 1);
        QCOMPARE(bench.changes(), "");
        QCOMPARE(dialValue(bench.strip, levelDial), 46);
        // The same six entries as after a plain load: name, enable state, type and three levels.
        // The dial still moves, from 45 to 46, but nothing is stored or sent for it.
        QCOMPARE(bench.workspace.entries("Effect").size(), 6);
        QCOMPARE(bench.picture("ncWidget"), "");
    }

    void reverbStrip() {
        Bench<EffectS1M4> bench;
        QCOMPARE(bench.load(), "ReverbType=Bypass DryWet=30 Decay=0 Room=1 Width=0");
        QCOMPARE(bench.workspace.entries("Effect").size(), 19);
        // In bypass the decay sent is 0 while the dial keeps showing 11. That 11 goes out once a
        // real type is picked and a dial is turned.
        QCOMPARE(dialValue(bench.strip, "dialDecay"), 11);

        click(bench.strip, "pushButtonReverbHall");
        QCOMPARE(bench.changes(), "ReverbType=HALL");
        turn(bench.strip, "dialWidth", 1);
        // Picking the type sent the type alone. The first turn after it brings all four values, as
        // the device has none of them for HALL yet.
        QCOMPARE(bench.changes(), "DryWet=30 Decay=11 Room=4 Width=0.75");
        bench.strip.setValueRoom(6);
        turn(bench.strip, "dialDecay", -1);
        // The room set by the call waits for the next turn and goes out after the decay. Dry/wet
        // and width have not changed since they were sent, so they stay out.
        QCOMPARE(bench.changes(), "Decay=10 Room=6");

        click(bench.strip, "pushButtonBypassReverb");
        // Each reverb type keeps its own room size: HALL holds the 6, and going to the bypass
        // leaves the bypass at 1.
        QCOMPARE(bench.stored("ReverbHall") + ' ' + bench.stored("ReverbBypass"), "6 1");
    }

    /// A type is one of the strip's, in any case, and then spelt as it spells it. Any other keeps the type shown, and
    /// neither a load nor a later send of the strip's values sends one, until the user picks a type.
    void aTypeThatIsNoneOfTheStripsIsKept_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("one of them") << "HALL"
                                     << "HALL";
        QTest::newRow("blanks around it") << " LIVE "
                                          << "LIVE";
        QTest::newRow("the bypass") << "Bypass"
                                    << "Bypass";
        QTest::newRow("in another case") << "hall"
                                         << "HALL";
        // An empty second column means that the type is not taken. The empty type needs a row name
        // of its own, as its text gives none.
        for (const char* other : {"PLATE", "1", ""})
            QTest::newRow(*other ? other : "empty") << other << "";
    }

    void aTypeThatIsNoneOfTheStripsIsKept() {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        Bench<EffectS1M4> bench;
        bench.load();
        // Loads a known type first, so that there is one to keep when the next load brings a type
        // that the strip lacks.
        bench.load({{"ReverbType", "STUDIO"}});
        const QString loaded = bench.load({{"ReverbType", stored}});
        QVERIFY2(read.isEmpty() ? !loaded.contains("ReverbType=") : loaded.startsWith("ReverbType=" + read + ' '),
                 qPrintable(loaded));
        // A type that was taken is written back in the strip's spelling, so " LIVE " becomes LIVE.
        // One that was not taken stays in the workspace untouched.
        QCOMPARE(bench.stored("ReverbType"), read.isEmpty() ? stored : read);

        bench.strip.updateAttribute();
        const QString later = bench.changes();
        QVERIFY2(!later.contains("ReverbType="), qPrintable(later));
        if (read.isEmpty()) {
            // STUDIO is already the type shown, and the click must send it all the same, since the
            // load before did not.
            click(bench.strip, "pushButtonReverbStudio");
            QVERIFY2(bench.changes().startsWith("ReverbType=STUDIO"), "the type kept is sent once it is picked");
        }
    }

    /// A level, room size or decay is whole, within its dial's range, and what the dial shows is what is sent. A value
    /// that is no number (NaN below) shows that the dial knows none, and is not sent.
    void storedAndReportedValuesAreTakenAsTheDialsTakeThem_data() {
        // The third column has two forms: with an equals sign it is a message that must be sent,
        // without one it names an attribute that must not be.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<float>("shown");
        QTest::newRow("room below its dial")
            << QVariantMap{{"ReverbType", "STUDIO"}, {"ReverbStudio", 0.5}} << "dialRoom"
            << "Room=1" << 1.F;
        QTest::newRow("decay no number") << QVariantMap{{"ReverbType", "LIVE"}, {"DecayLive", "x"}} << "dialDecay"
                                         << "Decay" << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("dry/wet fraction")
            << QVariantMap{{"ReverbType", "STUDIO"}, {"DryWetStudio", 12.5}} << "dialDryWet"
            << "DryWet=12" << 12.F;
    }

    void storedAndReportedValuesAreTakenAsTheDialsTakeThem() {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, dial);
        QFETCH(QString, sent);
        QFETCH(float, shown);
        Bench<EffectS1M4> bench;
        bench.load();
        // An attribute without a value is one that keeps its dial and goes nowhere, so the interface keeps its own.
        const QStringList changes = bench.load(stored).split(' ');
        QVERIFY2(sent.contains('=') ? changes.contains(sent)
                                    : changes.filter(QRegularExpression('^' + sent + '=')).isEmpty(),
                 qPrintable(sent));
        const auto* control = named<ValueControl>(bench.strip, dial);
        QCOMPARE(control->isKnown(), !std::isnan(shown));
        if (control->isKnown()) {
            QCOMPARE(control->value(), shown);
        } else {
            // Nor does the next send of the strip's values, here a turn of another dial.
            turn(bench.strip, "dialWidth", 1);
            const QString later = bench.changes();
            QVERIFY2(later.startsWith("Width=") && !later.contains(sent + '='), qPrintable(later));
        }

        // What the interface reports counts as sent, and is shown and stored as the dial takes it.
        bench.strip.setValueRoom(0).setValueDecay(30);
        // Room 0 is raised to 1 and decay 30 lowered to 18, the ends of their dials.
        QCOMPARE(dialValue(bench.strip, "dialRoom") + dialValue(bench.strip, "dialDecay"), 1 + 18);
        const QString type = stored["ReverbType"].toString();
        // Keys spell the type with one capital: STUDIO gives ReverbStudio, which holds the room
        // size, and DecayStudio.
        const QString word = type.front() + type.mid(1).toLower();
        QCOMPARE(bench.stored("Reverb" + word) + ' ' + bench.stored("Decay" + word), "1 18");
    }

    void compressorStripReportsAndMirrors() {
        Bench<EffectS1M5> bench;
        click(bench.strip, "compressBypass");
        turn(bench.strip, "dialThreshold", 3);
        turn(bench.strip, "dialGain", 2);
        click(bench.strip, "buttonMore");
        QCOMPARE(bench.changes(), "Bypass=1 Threshold=-27 Gain=2 Show=1");
        QCOMPARE(bench.picture("compressWidget"), "PBG3_1");

        // As the compressor window takes them.
        bench.strip.setCompressBypass(false, false).setCompressThreshold(-20.5, false).setCompressGain(50, true);
        QCOMPARE(bench.changes(), "Gain=36");
        QCOMPARE(dialValue(bench.strip, "dialThreshold"), -21);
        QCOMPARE(dialValue(bench.strip, "dialGain"), 36);

        CompressorS1M1 window;
        connect(&window, &CompressorS1M1::updateChart, &bench.strip, &EffectS1M5::setCompressCurve);
        // The meter counts in tenths of a decibel, so -100 puts the handle at -10 on the input
        // axis. The curve reaches the strip through the signal connected above.
        window.setVolumeMeterInput(-100);
        QCOMPARE(bench.strip.findChild<Chart*>()->handlePosition("CompressorS1M1Default"), QPointF(-10, -25));
    }

    void routedNoiseStrip() {
        Bench<EffectS1M1> bench;
        // A route that is none of the strip's is not sent: its buttons stay as they stand.
        QCOMPARE(bench.load({{"Effect", true}, {"NCChannel", "IN9"}, {"NCType", "NC2"}, {"GAIN", 3}}),
                 "NCType=NC2 GAIN=0 MUTE=0");
        QVERIFY(!named<ButtonBlock>(bench.strip, choices)->isOn("IN9"));
        // A gain that is no number is sent neither at the load nor with the next change, and shows no value.
        QCOMPARE(bench.load({{"GAIN", "abc"}}), "NCType=NC2 MUTE=0");
        QVERIFY(!named<ValueControl>(bench.strip, "widgetDial")->isKnown());
        bench.press(mute, "MUTE");
        QCOMPARE(bench.changes(), "MUTE=1");
        bench.press(mute, "MUTE");
        QCOMPARE(bench.changes(), "MUTE=0");
        // Gives the dial a number again after the unreadable gain, so that the steps below start
        // from a known value.
        bench.strip.setValueGAIN(0);

        bench.press(choices, "IN12");
        bench.press(choices, "OFF");
        // What the interface sets counts as sent: neither the gain of -6 nor NC3 is echoed by the
        // update, and just the two presses show up.
        bench.strip.setValueGAIN(-6).setValueNCType("NC3").updateAttribute();
        QCOMPARE(bench.changes(), "NCChannel=IN12 NCType=OFF");

        bench.strip.setMuteAffectGain(true).setGainAffectMute(true);
        bench.press(mute, "MUTE");
        // With the two linked, muting sends -88 as the gain but leaves the dial at -6. One step up
        // therefore sends -5, and lifts the mute as well.
        QCOMPARE(bench.changes(), "GAIN=-88 MUTE=1");
        turn(bench.strip, "widgetDial", 1);
        QCOMPARE(bench.changes(), "GAIN=-5 MUTE=0");

        bench.strip.setWidgetEnableWithUpdate(false);
        // The reading spans the switching off and the load, and the muted pair comes twice. Route
        // and type are not sent while the strip is off.
        QCOMPARE(bench.load(), "GAIN=-88 MUTE=1 GAIN=-88 MUTE=1");
    }

    void routedReverbStrip() {
        Bench<EffectS1M2> bench;
        bench.strip.setWidgetEmitAction(true);
        QCOMPARE(bench.load(), "Resize= Save_ChannelName=Channel Save_Enable=1 Save_ReverbChannel=NC "
                               "Save_ReverbType=OFF Save_DryWet=0 Save_Room=0 Save_Decay=0 Save_MUTE=0 "
                               "Save_NavigationDisplayMode=0 ReverbChannel=NC ReverbType=OFF DryWet=0 MUTE=0 Room=0 "
                               "Decay=0");
        bench.strip.setWidgetEmitAction(false);
        QVERIFY(bench.load({{"Room", 3.7}, {"NavigationDisplayMode", 7}}).endsWith("Room=3 Decay=0"));
        // The stored display mode 7 is none that the strip knows and gives the narrow layout. A
        // click then leads to the wide one, stored as 1.
        QCOMPARE(bench.strip.minimumWidth(), 88);
        QVERIFY(!named(bench.strip, "widgetDialRoom")->isVisible());

        click(bench.strip, "pushButtonNavigation");
        // Reads the whole message, channel name included, where changes() gives the attribute and
        // its value.
        QCOMPARE(bench.triples.take(), QStringList{"Channel Resize="});
        QCOMPARE(bench.strip.minimumWidth(), 160);
        QCOMPARE(bench.stored("NavigationDisplayMode"), "1");

        turn(bench.strip, "widgetDialDecay", 4);
        bench.strip.setWidgetEnableWithUpdate(false);
        bench.press(choices, "HALL");
        QCOMPARE(bench.changes(), "Decay=4 MUTE=1");
        bench.strip.setWidgetEnableWithUpdate(true);
        // HALL was picked while the strip was off and was held back. It is sent on switching on,
        // ahead of the message that lifts the mute.
        QCOMPARE(bench.changes(), "ReverbType=HALL MUTE=0");

        // The second list is too short for the labels and is ignored as a whole, so the first and
        // the eighth text of the first list remain.
        bench.strip.setDialTexts(QString("a b c d e f g h i j").split(' ')).setDialTexts({"too", "few"});
        QCOMPARE(named<QLabel>(bench.strip, "labelDry")->text() + named<QLabel>(bench.strip, "labelRate")->text(),
                 "ah");
    }
};

QCC_TEST_MAIN(EffectStripsTest)
#include "tst_EffectStrips.moc"
