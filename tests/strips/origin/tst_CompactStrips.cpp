#include "CaptionButton.h"
#include "Gestures.h"
#include "HSliderS2M1.h"
#include "InputS2M1.h"
#include "InputS2M2.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QSlider>

namespace {

template <typename Strip>
struct Bench {
    Bench() {
        strip.setName("Compact").setChannelName("IN 2").setWidgetEnable(true);
        strip.show();
    }

    CaptionButton* button(const char* name) const { return strip.template findChild<CaptionButton*>(name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void turnGain(int notches) const { Gestures::notches(strip.template findChild<QSlider*>(), notches); }

    Strip strip;
    Triples triples{strip};
    TestWorkspace workspace{{&strip}};
};

} // namespace

class CompactStripsTest : public QObject {
    Q_OBJECT

private slots:
    void microphoneStripStoresSendsAndRestores() {
        Bench<InputS2M1> bench;
        bench.workspace.load();
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"MIC=Mic1", "MUTE=0", "48V=0", "GAIN=0"}));

        for (const char* name : {"MicHP", "MicHP", "buttonMute", "button48V"})
            bench.click(name);
        bench.turnGain(-1);
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"MIC=MicHP", "MUTE=1", "48V=1", "GAIN=-1"}));
        QVERIFY(bench.button("MicHP")->isLit() && !bench.button("Mic1")->isLit());

        bench.workspace.open("Other");
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"MIC=Mic1", "MUTE=0", "48V=0", "GAIN=0"}));
        bench.strip.set48V(true).setMute(true).setWidgetEmitAction(true);
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"48V=1", "MUTE=1"}));
        bench.workspace.load();
        QCOMPARE(bench.triples.takeChanges(),
                 (QStringList{"Save_ChannelName=IN 2", "Save_Enable=1", "Save_MIC=Mic1", "Save_48V=1", "Save_MUTE=1",
                              "Save_GAIN=0", "MIC=Mic1", "MUTE=1", "48V=1", "GAIN=0"}));
    }

    void damagedValuesLeaveTheSourceAndZeroTheGain() {
        Bench<InputS2M1> bench;
        bench.workspace.plant("Compact", {{"Compact", true}, {"MIC", "mic35"}, {"GAIN", "1e40"}});
        bench.workspace.load();
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"MIC=Mic1", "MUTE=0", "48V=0", "GAIN=0"}));
        QVERIFY(!bench.button("Mic1")->isLit());
    }

    void disabledStripStoresAndSendsLater() {
        Bench<InputS2M2> bench;
        bench.workspace.load();
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"MUTE=0", "GAIN=0"}));

        bench.strip.setWidgetEnableWithUpdate(false);
        bench.click("buttonMute");
        bench.turnGain(-12);
        QCOMPARE(bench.triples.count(), 0);
        QCOMPARE(bench.workspace.entries("Compact"),
                 (QStringList{"ChannelName=IN 2", "Compact=true", "GAIN=-12", "MUTE=true"}));
        bench.strip.setWidgetEnableWithUpdate(true);
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"MUTE=1", "GAIN=-12"}));

        bench.strip.setGain(-7.9F);
        QCOMPARE(bench.triples.count(), 0);
        bench.strip.updateAttribute();
        QCOMPARE(bench.triples.takeChanges(), QStringList{"GAIN=-7"});
        QCOMPARE(bench.workspace.text("Compact", "GAIN"), "-12");
    }
};

QCC_TEST_MAIN(CompactStripsTest)
#include "tst_CompactStrips.moc"
