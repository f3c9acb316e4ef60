/*
 * Drives the two Easy page panels against a simulated DeviceQ91 and checks what is signalled,
 * sent, stored and shown. A Bench joins one panel to the device, so a load or a click travels
 * through the panel's attributeChanged signal into the device, which turns it into frames. Triples
 * records the signals and the link records the frames, and reading either record empties it. What
 * a step caused can therefore be told apart once both were read before it.
 */
#include "DialS1M1.h"
#include "Gestures.h"
#include "Link.h"
#include "OriginS1M3.h"
#include "OriginS1M4.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QAbstractButton>
#include <QMenu>

namespace {

QAbstractButton* button(const QWidget& panel, const QString& name) {
    return panel.findChild<QAbstractButton*>(name);
}

void click(const QWidget& panel, const QString& name) {
    QTest::mouseClick(button(panel, name), Qt::LeftButton);
}

// Lists the 18 mixer triples in the order the panel sends them: four microphone terms in each of
// three mixes make 12, then two effect return terms in each mix make 6. The lists are compared
// whole, so the order of the loops matters as much as the gains.
QStringList routing(const QString& microphoneGain, const QString& returnGain) {
    QStringList microphones;
    QStringList effectReturn;
    for (const QString mix : {"MixA", "MixB", "MixC"}) {
        for (const char* term : {"MLCL", "MLCR", "MRCL", "MRCR"})
            microphones << QString("Mixer_IN12 %1_Gain%2=%3").arg(mix, term, microphoneGain);
        for (const char* term : {"MLCL", "MRCR"})
            effectReturn << QString("Mixer_FX %1_Gain%2=%3").arg(mix, term, returnGain);
    }
    return microphones + effectReturn;
}

const QStringList direct = routing("16777216", "0");
const QStringList throughEffects = routing("0", "33554432");

/// A panel as the Easy page sets it up, wired to a running device. It is neither enabled nor ready.
template <typename Panel>
struct Bench {
    explicit Bench(const QString& name) {
        panel.setName(name).setChannelName("Panel");
        // The one signal goes to three slots, so a frame count in a test is the sum of what the
        // three make of the triples. Connecting a slot twice would double its share.
        QObject::connect(&panel, &Panel::attributeChanged, &link.device, &DeviceQ91::in_Others_attributeChanged);
        QObject::connect(&panel, &Panel::attributeChanged, &link.device, &DeviceQ91::in_fieldEffect_attributeChanged);
        QObject::connect(&panel, &Panel::attributeChanged, &link.device, &DeviceQ91::in_fieldMixer_attributeChanged);
        panel.show();
    }

    void loadQuietly() {
        workspace.load();
        triples.take();
        link.sent();
    }

    // The order of these members matters. The triples and the workspace take the panel, so it is
    // built before them, and the link is destroyed last, which lets the device outlive the panel
    // that signals to it.
    Link<DeviceQ91> link{SimulationSetup::Live};
    Panel panel;
    Triples triples{panel};
    TestWorkspace workspace{{&panel}};
};

} // namespace

class EasyPanelsTest : public QObject {
    Q_OBJECT

private slots:
    void duckingSwitchIsSentOnEveryLoadAndClick() {
        Bench<OriginS1M3> bench("ConfigMenuTyro");
        const QAbstractButton* ducking = button(bench.panel, "DuckingSwitch");
        bench.workspace.load();
        QVERIFY(ducking->isChecked());
        QCOMPARE(ducking->text(), "ON");
        QCOMPARE(bench.triples.take(), QStringList{"ConfigMenuTyro DuckingSwitch=1"});
        QCOMPARE(bench.link.sent(), QStringList{"4307=1"});

        // From here on the panel also emits a Save_ word for what it stores. The click emits the
        // value before its Save_ word, while the load emits the Save_ words first and the value
        // last.
        bench.panel.setWidgetEmitAction(true);
        click(bench.panel, "DuckingSwitch");
        QCOMPARE(ducking->text(), "OFF");
        QCOMPARE(bench.triples.takeChanges(), (QStringList{"DuckingSwitch=0", "Save_DuckingSwitch=0"}));
        bench.workspace.load();
        QCOMPARE(bench.triples.takeChanges(),
                 (QStringList{"Save_ChannelName=Panel", "Save_Enable=0", "Save_DuckingSwitch=0", "DuckingSwitch=0"}));
        // One frame is from the click and one from the load, which sends the switch again though
        // it is unchanged. The Save_ words add no frame.
        QCOMPARE(bench.link.sent(), (QStringList{"4307=0", "4307=0"}));
    }

    void configChoicesAreSentAndNotStored() {
        Bench<OriginS1M3> bench("ConfigMenuTyro");
        bench.loadQuietly();
        const QStringList stored = bench.workspace.entries("ConfigMenuTyro");

        click(bench.panel, "Load");
        click(*bench.panel.findChild<QMenu*>(), "User2");
        QCOMPARE(bench.triples.take(), QStringList{"ConfigMenuTyro Load=User2"});
        QVERIFY(!button(bench.panel, "Load")->isChecked());

        for (const char* name : {"RouterManuals", "RouterManuals", "Professional"})
            click(bench.panel, name);
        QCOMPARE(bench.triples.takeChanges(),
                 (QStringList{"RouterManuals=ON", "RouterManuals=OFF", "Professional=true"}));
        QCOMPARE(bench.link.sent(), QStringList{"1112=1"});
        QCOMPARE(bench.workspace.entries("ConfigMenuTyro"), stored);
    }

    void effectChoicesReachTheDeviceAndRouteTheMicrophones() {
        Bench<OriginS1M4> bench("Effect");
        bench.workspace.load();
        QCOMPARE(
            bench.triples.take(),
            (QStringList{"Effect_Reverb DryWet=0", "Effect_NC NCType=OFF", "Effect_Reverb ReverbType=OFF"} + direct));
        QCOMPARE(bench.link.sent().size(), 21);

        // The steps build on one another, so their order counts. STU is still on when NC goes off,
        // which keeps the routing through the effects; it returns to direct once both are off.
        const struct {
            const char* button;
            const char* triple;
            const char* frame;
            QStringList routing;
        } steps[] = {{"buttonNC1", "Effect_NC NCType=NC1", "4407=15", throughEffects},
                     {"buttonSTU", "Effect_Reverb ReverbType=STU", "440B=2", throughEffects},
                     {"buttonNCOFF", "Effect_NC NCType=OFF", "4407=0", throughEffects},
                     {"buttonReverbOFF", "Effect_Reverb ReverbType=OFF", "440B=1", direct}};
        for (const auto& step : steps) {
            click(bench.panel, step.button);
            // The second click hits the button already chosen and must add nothing: one choice and
            // 18 routing triples make the 19 frames.
            click(bench.panel, step.button);
            QCOMPARE(bench.triples.take(), QStringList{step.triple} + step.routing);
            const QStringList frames = bench.link.sent();
            QCOMPARE(frames.size(), 19);
            QCOMPARE(frames.first(), step.frame);
        }
    }

    /// The dial takes whole steps, and the device is sent what it shows.
    void aStoredDryWetIsTakenAsTheDialTakesIt_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("held");
        QTest::newRow("a fraction") << "12.5" << 12;
        QTest::newRow("beyond the dial") << "80" << 50;
    }

    void aStoredDryWetIsTakenAsTheDialTakesIt() {
        QFETCH(QString, stored);
        QFETCH(int, held);
        Bench<OriginS1M4> bench("Effect");
        bench.loadQuietly();
        // Planted after a first load, so the next load has to replace a value the dial already
        // holds.
        bench.workspace.plant("Effect", "DryWet", stored);
        bench.workspace.load();
        QCOMPARE(bench.triples.take().first(), QString("Effect_Reverb DryWet=%1").arg(held));
        QCOMPARE(bench.link.sent().first(), QString("4408=%1").arg(held));
        QCOMPARE(bench.panel.findChild<DialS1M1*>()->value(), held);
    }

    void dialSendsNoRouting() {
        Bench<OriginS1M4> bench("Effect");
        bench.loadQuietly();
        bench.panel.setWidgetEmitAction(true);
        Gestures::doubleClick(bench.panel.findChild<DialS1M1*>());
        QCOMPARE(bench.triples.take(), (QStringList{"Effect_Reverb DryWet=25", "Effect_Reverb Save_DryWet=25"}));
        QCOMPARE(bench.workspace.text("Effect", "DryWet"), "25");
    }

    /// A hidden type is still one of the panel's; a word that names none keeps the interface's, and so does a dry/wet
    /// that is no number.
    void storedChoicesAreSentAsTheyAre() {
        Bench<OriginS1M4> bench("Effect");
        bench.workspace.plant("Effect",
                              {{"Effect", true}, {"NCType", "nc3"}, {"ReverbType", "Cave"}, {"DryWet", "nan"}});
        bench.workspace.load();
        // The stored nc3 is matched without regard to case. Cave and nan match nothing, so neither
        // a ReverbType nor a DryWet goes out, and NC3 alone is enough to route through the
        // effects.
        QCOMPARE(bench.triples.take(), (QStringList{"Effect_NC NCType=NC3"} + throughEffects));
        QVERIFY(button(bench.panel, "buttonNC3")->isChecked());
        QVERIFY(button(bench.panel, "buttonNC3")->isHidden());
        QVERIFY(button(bench.panel, "buttonReverbOFF")->isChecked());
    }

    void boxKeepsItsProportionsInTheMiddle() {
        OriginS1M4 panel;
        panel.resize(300, 440);
        panel.show();
        // The full height of 440 gives a width of 160, and the 140 left over is split into 70 on
        // either side.
        QCOMPARE(panel.findChild<QWidget*>("frame")->geometry(), QRect(70, 0, 160, 440));
        QCOMPARE(button(panel, "buttonSTU")->geometry(), QRect(19, 355, 56, 24));
        QCOMPARE(button(panel, "buttonLive")->geometry(), QRect(88, 315, 56, 24));
    }
};

QCC_TEST_MAIN(EasyPanelsTest)
#include "tst_EasyPanels.moc"
