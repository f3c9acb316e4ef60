/*
 * Tests the Q91 effect panel from three sides: the user's clicks and turns, the device's reports,
 * and loads from a workspace. A Bench holds the panel, a workspace that stores its values and a
 * recorder of what it emits. The panel is loaded once without sending, so that the tests start
 * from defaults with nothing recorded. One test goes further and connects the panel to a simulated
 * device to see the writes that arrive there. Reading the changes empties the record, so the order
 * of actions and reads matters throughout.
 */
#include "DeviceQ91.h"
#include "Gestures.h"
#include "NamedControls.h"
#include "PictureButtons.h"
#include "Q91_PrivateWidget3.h"
#include "Simulation.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"
#include "USBHIDAPI.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>

using namespace NamedControls;

namespace {

// The panel's name and the lookup of stored values share this one text; if they differed, stored()
// would search the wrong group.
const QString group = "Effect_Integration";

/// A panel on screen after its first, silent load.
struct Bench {
    // Sending is off during the first load and on again afterwards, so a later load does send.
    Bench() {
        panel.setIsLoadDatas(false).setName(group).setChannelName(group).setWidgetEmitAction(true);
        panel.show();
        workspace.load();
        panel.setIsLoadDatas(true);
    }

    QString changes() { return triples.takeChanges().join(' '); }
    QString stored(const QString& key) const { return workspace.text(group, key); }
    QString label(const char* name) const { return named<QLabel>(panel, name)->text(); }
    // Gives the file name without folder and ending, and an empty text when no picture is set.
    QString picture(const char* name) { return QFileInfo(named<PictureButtons>(panel, name)->picture()).baseName(); }

    // The panel is declared first because the workspace and the recorder are built on it, and
    // members are destroyed in reverse order.
    Q91_PrivateWidget3 panel;
    TestWorkspace workspace{{&panel}};
    Triples triples{panel};
};

} // namespace

class EffectPanelTest : public QObject {
    Q_OBJECT

private slots:
    void whatReachesTheDevice() {
        const Simulation simulation("live");
        DeviceQ91 device;
        QVERIFY(USBHIDAPI::openDevice(device.vendorId(), device.productId()));
        device.start();
        // A failed check returns from the test early, and the guard closes the device on that path
        // too. It stands after the device, so it runs while the device still exists.
        const auto closer = qScopeGuard([&device] { device.close(); });

        Bench bench;
        QCOMPARE(bench.changes(), "");
        // The connection follows the silent load, so the 13 writes below come from opening the new
        // workspace.
        connect(&bench.panel, &EffectBase::attributeChanged, &device, &DeviceQ91::in_fieldEffect_attributeChanged);
        bench.workspace.open("New");
        QCOMPARE(simulation.take(13).join(' '), "4401=0 4402=0 4403=-90 4404=-90 4405=-90 4407=0 4406=15 440B=1 "
                                                "4408=30 4409=4 440A=11 440F=70 440C=0");
        QCOMPARE(bench.workspace.entries(group).size(), 29);

        QStringList pictures;
        // The first click on bypass leaves Hall and the second returns to it, which the writes 4,
        // 1, 4 and the pictures both show.
        for (const char* button : {"pushButtonReverbHall", "pushButtonBypassReverb", "pushButtonBypassReverb"}) {
            click(bench.panel, button);
            pictures.append(bench.picture("rbWidget"));
        }
        QCOMPARE(simulation.take(3).join(' '), "440B=4 440B=1 440B=4");
        QCOMPARE(pictures.join(' '), "PBG8_8 PBG8_10 PBG8_8");
    }

    void reportsAreStoredSilentlyAndComeBackWithALoad() {
        Bench bench;
        // Setters stand for reports of the device: they change the control and the store but emit
        // nothing.
        bench.panel.setValueInput1(1).setValueInput2(-2).setValueAux(5).setValueBluetooth(-4).setValueOtg(12);
        bench.panel.setValueNoiseReductionType("NC3", false).setValueNoiseReduction(45).setMUTEFX(true);
        bench.panel.setReverbType("LIVE", false)
            .setValueDryWet(60)
            .setValueRoom(2)
            .setValueDecay(7.9F)
            .setValueWidth(1);
        bench.panel.setCompressThreshold(-20, false).setCompressGain(6, false).setCompressBypass(true, false);
        QCOMPARE(bench.changes(), "");
        QCOMPARE(bench.label("labelAuxLevel") + ' ' + bench.label("labelThresholdValue"), "+5 -20");
        // A level is stored under the type in force when it arrives, so 45 goes to NC3 and room 2
        // to Live. That is why the types are set before their values.
        QCOMPARE(bench.stored("NoiseReductionNC3") + ' ' + bench.stored("ReverbLive"), "45 2");
        QCOMPARE(bench.picture("ncWidget"), "");

        bench.workspace.load();
        // Whole numbers go out, so the decay of 7.9 is sent as 7. The compressor values set above
        // are not part of this send.
        QCOMPARE(bench.changes(), "Input1Level=1 Input2Level=-2 AuxLevel=5 BluetoothLevel=-4 OtgLevel=12 "
                                  "NoiseReductionType=NC3 NoiseReduction=45 ReverbType=LIVE DryWet=60 Room=2 Decay=7 "
                                  "Width=1 MuteFX=1");

        // With sending off, a load still moves the controls, as the slider at -7 shows, but
        // nothing is emitted.
        bench.panel.setMUTEFX(false).setIsLoadDatas(false);
        bench.workspace.plant(group, {{"MuteFX", true}, {"OtgLevel", -7}});
        bench.workspace.load();
        QCOMPARE(bench.changes(), "");
        QCOMPARE(bench.picture("mutefxWidget") + ' ' + bench.picture("rbWidget"), "PBG2_1 PBG8_10");
        QCOMPARE(named<QSlider>(bench.panel, "sliderOtg")->value(), -7);
        // The reverb shows the picture that a click on bypass gives in the first test, and the
        // room dial is disabled along with it.
        QVERIFY(!named(bench.panel, "dialRoom")->isEnabled());
    }

    /// Each control takes whole numbers within its range, and a text that is no number leaves it where it stands and
    /// shows that it knows none. The device is sent what the control shows.
    void storedValuesAreTakenAsTheControlsTakeThem_data() {
        // A row whose sent text has an equals sign expects that exact value; one with a bare name
        // expects that the attribute is not sent. Fractions round down, so -6.3 becomes -7 and
        // 12.5 becomes 12, and 0.5 ends at the dial's lowest value, 1.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("levelText");
        QTest::newRow("send fraction") << QVariantMap{{"AuxLevel", -6.3}} << "sliderAux"
                                       << "AuxLevel=-7"
                                       << "-7";
        QTest::newRow("send no number") << QVariantMap{{"AuxLevel", "loud"}} << "sliderAux"
                                        << "AuxLevel"
                                        << "—";
        QTest::newRow("level below its dial")
            << QVariantMap{{"NoiseReductionType", "NC1"}, {"NoiseReductionNC1", 0.5}} << "dialNoiseReduction"
            << "NoiseReduction=1" << QString();
        QTest::newRow("room below its dial")
            << QVariantMap{{"ReverbType", "STUDIO"}, {"ReverbStudio", 0.5}} << "dialRoom"
            << "Room=1" << QString();
        QTest::newRow("decay no number") << QVariantMap{{"ReverbType", "HALL"}, {"DecayHall", "x"}} << "dialDecay"
                                         << "Decay" << QString();
        QTest::newRow("dry/wet fraction") << QVariantMap{{"ReverbType", "LIVE"}, {"DryWetLive", 12.5}} << "dialDryWet"
                                          << "DryWet=12" << QString();
    }

    void storedValuesAreTakenAsTheControlsTakeThem() {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, control);
        QFETCH(QString, sent);
        QFETCH(QString, levelText);
        Bench bench;
        // The search finds nothing when the row names a dial, and that selects how the shown value
        // is read.
        const auto* slider = bench.panel.findChild<QSlider*>(control);
        const auto shownValue = [&] { return slider ? float(slider->value()) : dialValue(bench.panel, control); };
        // Taken before the load, as a text that is no number must leave the control at this value.
        const float before = shownValue();
        bench.workspace.plant(group, stored);
        bench.workspace.load();
        // An attribute without a value is one that keeps its control and goes nowhere, so the interface keeps its own.
        const QStringList changes = bench.changes().split(' ');
        // The pattern is anchored at the start and ends with the equals sign, so a longer name
        // that contains this one does not match.
        QVERIFY2(sent.contains('=') ? changes.contains(sent)
                                    : changes.filter(QRegularExpression('^' + sent + '=')).isEmpty(),
                 qPrintable(sent));
        QCOMPARE(shownValue(), sent.contains('=') ? sent.section('=', 1).toFloat() : before);
        if (slider)
            QCOMPARE(bench.label("labelAuxLevel"), levelText);
    }

    void reportsAreHeldToTheirControls() {
        Bench bench;
        // Reports beyond a control's range are cut to it before they are shown and stored: 50
        // becomes 12 and 0 becomes 1. On the next line a decay of 30 becomes 18.
        bench.panel.setValueAux(50).setValueNoiseReductionType("NC1", false).setValueNoiseReduction(0);
        bench.panel.setReverbType("HALL", false).setValueRoom(0).setValueDecay(30);
        QCOMPARE(bench.label("labelAuxLevel") + ' ' + bench.stored("AuxLevel"), "+12 12");
        QCOMPARE(bench.stored("NoiseReductionNC1") + ' ' + bench.stored("ReverbHall") + ' ' + bench.stored("DecayHall"),
                 "1 1 18");
        QCOMPARE(dialValue(bench.panel, "dialRoom") + dialValue(bench.panel, "dialDecay"), 1 + 18);
        QCOMPARE(bench.changes(), "");
    }

    void theUsersChangesAreStoredAndSent() {
        Bench bench;
        bench.panel.setValueAux(5).setValueNoiseReductionType("NC1", true);
        QTest::keyClick(named(bench.panel, "sliderInput2"), Qt::Key_PageUp);
        QTest::mouseDClick(named(bench.panel, "sliderAux"), Qt::LeftButton);
        // The pattern leaves room for values between the key press and the end of the double
        // click, which takes the slider to its lowest value, -90, shown as minus infinity.
        QVERIFY(bench.changes().contains(QRegularExpression("^Input2Level=1 .*AuxLevel=-90$")));
        QCOMPARE(bench.label("labelAuxLevel") + ' ' + bench.stored("AuxLevel"), "-∞ -90");

        // The first press of a double click beside the handle pages nothing.
        auto* otg = named<QSlider>(bench.panel, "sliderOtg");
        // The slider starts well above its lowest value, and the change this causes is dropped by
        // the read that follows.
        otg->setValue(6);
        bench.changes();
        Gestures::doubleClick(otg, {otg->width() / 2, otg->height() - 2});
        // The wait outlasts the double click interval, so a page step held back by the first press
        // would have arrived by now.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(bench.changes(), "OtgLevel=-90");

        click(bench.panel, "pushButtonNC2");
        turn(bench.panel, "dialNoiseReduction", 1);
        click(bench.panel, "pushButtonBypassNoise");
        click(bench.panel, "pushButtonMuteFx");
        turn(bench.panel, "dialGain", 3);
        // One turn gives 16 for NC2. The level goes along to the bypass key, while NC1 keeps its
        // own 15.
        QCOMPARE(bench.changes(), "NoiseReductionType=NC2 NoiseReduction=16 NoiseReductionType=Bypass MuteFX=1 Gain=3");
        QCOMPARE(bench.stored("NoiseReductionNC1") + ' ' + bench.stored("NoiseReductionBypass"), "15 16");
        QCOMPARE(bench.stored("MuteFX") + ' ' + bench.label("labelGainValue"), "true 3");
    }

    void sectionsScaleWithThePanel() {
        Bench bench;
        bench.panel.resize(720, 400);
        // The new size reaches the sections through later events, so this waits for it before the
        // positions are read.
        QTRY_COMPARE(named(bench.panel, "widget5")->height(), 400);
        const QRect chart = named(bench.panel, "widgetCompress")->geometry();
        const QRect dial = named(bench.panel, "dialThreshold")->geometry();
        QCOMPARE((QList{chart.y(), chart.height(), dial.y(), dial.width()}), (QList{41, 96, 174, 40}));

        // No picture's margin may lie over a button and take its clicks.
        for (QPushButton* button : bench.panel.findChildren<QPushButton*>()) {
            // This is the middle of the button's lowest row of pixels, where a picture lying over
            // it would be found first.
            const QPoint foot(button->width() / 2, button->height() - 1);
            QCOMPARE(bench.panel.childAt(button->mapTo(&bench.panel, foot)), button);
        }
    }
};

QCC_TEST_MAIN(EffectPanelTest)
#include "tst_EffectPanel.moc"
