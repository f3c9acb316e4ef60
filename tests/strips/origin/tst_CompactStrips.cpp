/*
 * Tests two compact input strips by clicking, turning and loading them in a rig, then comparing
 * the text they sent and the values they stored. User actions store their value and, while the
 * strip is enabled, send it. A load sends the values it could read and leaves out a source or
 * switch it could not. Reading the sent text empties it, so each comparison covers only the steps
 * since the last one.
 */
#include "CaptionButton.h"
#include "InputS2M1.h"
#include "InputS2M2.h"
#include "StripRig.h"
#include "TestMain.h"

namespace {

template <typename Strip>
struct Bench : StripRig {
    Bench() : StripRig(new Strip) {
        compact.setName("Compact").setChannelName("IN 2");
        show();
    }

    bool isLit(const char* name) const { return child<CaptionButton>(name)->isLit(); }
    void press(const char* name) const { QTest::mouseClick(child(name), Qt::LeftButton); }

    Strip& compact = static_cast<Strip&>(strip());
};

} // namespace

class CompactStripsTest : public QObject {
    Q_OBJECT

private slots:
    void microphoneStripStoresSendsAndRestores() {
        Bench<InputS2M1> bench;
        QCOMPARE(bench.load(), "MIC=Mic1 MUTE=0 48V=0 GAIN=0");

        for (const char* name : {"MicHP", "MicHP", "buttonMute", "button48V"})
            bench.press(name);
        // The text covers the clicks as well as the turn. The second click on the chosen source
        // neither releases it nor sends it again.
        QCOMPARE(bench.turn(-1), "MIC=MicHP MUTE=1 48V=1 GAIN=-1");
        QVERIFY(bench.isLit("MicHP") && !bench.isLit("Mic1"));

        bench.workspace().open("Other");
        QCOMPARE(bench.sent(), "MIC=Mic1 MUTE=0 48V=0 GAIN=0");
        // The echo is switched on last, so these two changes go out without Save_ entries. Both
        // are stored, as the next load shows.
        bench.compact.set48V(true).setMute(true).setWidgetEmitAction(true);
        QCOMPARE(bench.sent(), "48V=1 MUTE=1");
        QCOMPARE(bench.load(), "Save_ChannelName=IN 2 Save_Enable=1 Save_MIC=Mic1 Save_48V=1 Save_MUTE=1 Save_GAIN=0 "
                               "MIC=Mic1 MUTE=1 48V=1 GAIN=0");
    }

    /// A source in another case is that source; one that names none leaves the source as it stands and sends nothing,
    /// so that the interface keeps its own.
    void damagedValuesLeaveTheSourceAndNeverRaiseTheGain() {
        Bench<InputS2M1> bench;
        // A fraction goes down to the next whole dB, -13, so a damaged value cannot come out
        // louder.
        QCOMPARE(bench.load({{"MIC", " mic35"}, {"GAIN", "-12.5"}}), "MIC=Mic35 MUTE=0 48V=0 GAIN=-13");
        QVERIFY(bench.isLit("Mic35"));
        // "off" is not read as a switch value and is held back like the source; -1e40 is held to
        // the bottom of -50.
        QCOMPARE(bench.load({{"MIC", "Mic 9"}, {"48V", "off"}, {"GAIN", "-1e40"}}), "MUTE=0 GAIN=-50");
        QVERIFY(bench.isLit("Mic35") && !bench.isLit("Mic1"));
        // Nor does a later send of the strip carry it, until the user or the interface sets it.
        bench.press("buttonMute");
        bench.press("buttonMute");
        QCOMPARE(bench.sent(), "MUTE=1 MUTE=0");
        // GAIN is not given here, so the group still holds the earlier -1e40 and the result is -50
        // again.
        QCOMPARE(bench.load({{"MIC", "MIC1"}, {"48V", "-0"}}), "MIC=Mic1 MUTE=0 48V=0 GAIN=-50");
    }

    void disabledStripStoresAndSendsLater() {
        Bench<InputS2M2> bench;
        QCOMPARE(bench.load(), "MUTE=0 GAIN=0");

        bench.compact.setWidgetEnableWithUpdate(false);
        bench.press("buttonMute");
        QCOMPARE(bench.turn(-12), "");
        QCOMPARE(bench.group(), "ChannelName=IN 2 Compact=true GAIN=-12 MUTE=true");
        bench.compact.setWidgetEnableWithUpdate(true);
        QCOMPARE(bench.sent(), "MUTE=1 GAIN=-12");

        // The setter neither sends nor stores: the value waits for the update, goes out cut
        // towards zero as -7, and the stored -12 stays. The mute is not repeated because it has
        // not changed.
        bench.compact.setGain(-7.9F);
        QCOMPARE(bench.sent(), "");
        bench.compact.updateAttribute();
        QCOMPARE(bench.sent(), "GAIN=-7");
        QCOMPARE(bench.stored("GAIN"), "-12");
    }
};

QCC_TEST_MAIN(CompactStripsTest)
#include "tst_CompactStrips.moc"
