/*
 * Drives the compressor, expander and noise reduction windows as a user, a workspace and a device
 * report would, and checks the triples they send, the text they store and what their dials, curves
 * and lamps show. Most tests go through a bench that names the window, loads a workspace into it
 * and then starts recording triples. A test then acts by gesture, by setter, or by planting text
 * and loading again, and compares what was recorded since the last look. Reading the recorded
 * changes also clears them, so each comparison covers just the steps since the one before it.
 */
#include "Chart.h"
#include "CompressorS1M1.h"
#include "DenoiseS1M1.h"
#include "ExpanderS1M1.h"
#include "LevelMeter.h"
#include "NamedControls.h"
#include "StoredNumber.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <limits>

using namespace NamedControls;

namespace {

using Values = QList<float>;
using Points = QList<QPointF>;

/// A window on screen, loaded from a new workspace, with nothing reported yet.
template <typename Window>
struct Bench {
    // The order matters: the name comes first because workspace entries are kept under it, and
    // listening starts last so that the triples of this first load are not recorded.
    explicit Bench(const QString& name = "Compressor") {
        window.setName(name);
        workspace.load();
        window.show();
        triples.listenTo(window);
    }

    // Looks the entry up by the window's object name, so the same helper serves whatever name the
    // bench was given.
    QString stored(const QString& key) const { return workspace.text(window.objectName(), key); }
    // One joined string makes a comparison strict about order and repeats as well as values. It is
    // empty when nothing was sent.
    QString changes() { return triples.takeChanges().join(' '); }

    // Must stay declared before the workspace, which takes its address on construction. Members
    // are destroyed in reverse, so the window also outlives the workspace and the recorder.
    Window window;
    TestWorkspace workspace{{&window}};
    Triples triples;
};

/// Brings the ratio's dial to its top one way, and checks that the top sends and keeps the infinite ratio, then
/// and after the workspace is opened again.
template <typename Window>
void reachTheRatiosTop(Bench<Window>&& bench, const QString& reached) {
    const QString name = bench.window.objectName();
    if (reached == u"turned") {
        // The ratio starts at 4, entry 30 of the 61 in its list, so 60 steps are more than enough
        // to run into the top at entry 60.
        turn(bench.window, "Ratio", 60);
    } else if (reached.startsWith(u"loaded")) {
        // The top reads 51 on the dial but is stored as 1000000. The plain case plants that stored
        // number, and the "beyond" case plants 60, which is past 51 and has to end at the same
        // top.
        bench.workspace.plant(name, "Ratio", reached.endsWith(u"beyond") ? "60" : "1000000");
        bench.workspace.load();
    } else {
        // The second argument asks for the value to be announced. Without it the check for a sent
        // ratio below would find nothing.
        bench.window.setCompressRatio(reached.endsWith(u"beyond") ? 60 : 1'000'000, true);
    }
    QCOMPARE(dialValue(bench.window, "Ratio"), 51.F);
    // The filter drops the gain and other entries that a load sends along, and the exact list also
    // proves that the ratio went out once, not twice.
    QCOMPARE(bench.triples.takeChanges().filter("Ratio"), QStringList{"Ratio=1e+06"});
    QCOMPARE(bench.stored("Ratio").toDouble(), 1'000'000.0);

    // The round trip: the stored 1000000 has to lead back to the top and be sent and kept
    // unchanged, not cut down to the 51 that the dial shows.
    bench.workspace.load();
    QCOMPARE(bench.triples.takeChanges().filter("Ratio"), QStringList{"Ratio=1e+06"});
    QCOMPARE(bench.stored("Ratio").toDouble(), 1'000'000.0);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name.
class DynamicsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void valueLists() {
        // The third argument sits in the middle of the list: 100 is entry 50 here, and 400 is
        // entry 50 in the release list below. Small values are close enough to repeat once made
        // whole, as the two sixes show, so the entries are not strictly rising.
        const Values attack = CompressorS1M1::generateIntSequence(1, 500, 100, 100);
        QCOMPARE(attack.first(13), (Values{1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(attack.mid(47, 6) + attack.last(3), (Values{90, 94, 98, 100, 106, 110, 473, 487, 500}));

        const Values release = CompressorS1M1::generateIntSequence(1, 2000, 400, 100);
        QCOMPARE(release.first(9), (Values{1, 5, 7, 10, 13, 15, 18, 21, 25}));
        QCOMPARE(release.mid(47, 6) + release.last(3), (Values{360, 376, 392, 400, 425, 443, 1897, 1948, 2000}));

        // The ratios are fractional, unlike the times above. Entry 30 is the default of 4 and
        // entry 60, the last, is 51.
        const Values ratios = CompressorS1M1::getRatioArray();
        QCOMPARE(ratios.first(2), (Values{1, 1.1}));
        QCOMPARE(ratios.mid(29), (Values{3.9,  4,    4.4,  4.7,  5.2,  5.6,  6.1,  6.7,  7.2,  7.9,  8.6,
                                         9.3,  10.2, 11.1, 12.1, 13.1, 14.3, 15.5, 16.9, 18.4, 20.1, 21.8,
                                         23.8, 25.9, 28.2, 30.7, 33.4, 36.3, 39.5, 43,   46.9, 51}));
    }

    void aLoadAnnouncesEverything() {
        Bench<CompressorS1M1> bench;
        // Opening a second workspace makes the window load again, this time with the recorder
        // listening. The gain appears three times because the load sends it again after the
        // threshold and after the ratio.
        bench.workspace.open("Other");
        QCOMPARE(bench.changes(), "Gain=0 Switch=0 GainAuto=0 Threshold=-30 Gain=0 Attack=5 Ratio=4 Gain=0 "
                                  "Release=200 Mix=100");
    }

    void automaticGainFollowsUntilTheUserTakesOver() {
        Bench<CompressorS1M1> bench;
        click(bench.window, "GainAuto");
        QCOMPARE(bench.triples.take(), (QStringList{"Compressor Gain=14", "Compressor GainAuto=1"}));
        // The gain was 14 at -30 dB and 4:1. At the top ratio it grows to 21, and it is sent ahead
        // of the ratio that caused it.
        turn(bench.window, "Ratio", 60);
        QCOMPARE(bench.changes(), "Gain=21 Ratio=1e+06");
        QCOMPARE(dialValue(bench.window, "Gain"), 21);

        bench.workspace.load();
        // During a load the automatic gain follows the ratio, so that it is worked out from the
        // loaded terms.
        QVERIFY(bench.changes().endsWith("Ratio=1e+06 Gain=21 Release=200 Mix=100"));
        QCOMPARE(bench.stored("GainAuto"), "true");

        QWidget* gain = named(bench.window, "Gain");
        // Dragging the gain's own dial down is the user taking over: automatic goes off first,
        // then the gain drops from 21 to 19. The threshold turned afterwards goes out alone, with
        // no gain behind it.
        Gestures::drag(gain, gain->rect().center(), gain->rect().center() + QPoint(0, 10));
        QCOMPARE(bench.changes(), "GainAuto=0 Gain=19");
        turn(bench.window, "Threshold", 1);
        QCOMPARE(bench.changes(), "Threshold=-29");
    }

    void settersStoreAndAnnounceOnlyWhatIsNews() {
        Bench<CompressorS1M1> bench;
        CompressorS1M1& window = bench.window;
        // With false as the second argument a value is stored and shown but not sent. The
        // threshold is set before automatic gain comes on, since afterwards a change of it would
        // send a new gain. The meter level sends no triple even with true.
        window.setStateSwitch(true, false);
        window.setCompressAttack(900, false);
        window.setCompressThreshold(-20, false);
        window.setCompressGainAuto(true, false);
        window.setCompressGain(3, false);
        window.setVolumeMeterInput(-100, true);
        QCOMPARE(bench.changes(), "");
        // The attack of 900 was stored as 500, the end of its dial's range.
        QCOMPARE(bench.stored("Attack") + ' ' + bench.stored("Switch"), "500 true");
        QCOMPARE(dialValue(window, "Attack"), 500);

        // The threshold itself stays silent, but the gain worked out from it is news to the device
        // and is sent. It also shows that the unannounced gain of 3 above left automatic on.
        window.setCompressThreshold(-36, false);
        QCOMPARE(bench.changes(), "Gain=18");
        // An announced gain counts as the user's: it is cut to 4 and turns automatic off.
        window.setCompressGain(4.5, true);
        QCOMPARE(bench.changes(), "Gain=4 GainAuto=0");
        // The gain is now manual and stays at 4, yet the announced threshold is still followed by
        // it. A turn of the dial, as in the test before, sends the threshold alone.
        window.setCompressThreshold(-12, true);
        QCOMPARE(bench.changes(), "Threshold=-12 Gain=4");
        click(window, "Switch");
        QCOMPARE(bench.changes(), "Switch=0");
    }

    /// Whatever brings a value, the dial, the curve, the workspace and the device get it as the dial takes it: whole
    /// but for the ratio, and within the dial's range. What is no number leaves the dial as it stands and the
    /// workspace its text, and gives the device nothing.
    void valuesAreTakenAsTheirDialsTakeThem_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("held");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("threshold above") << "Threshold"
                                         << "88" << 0.F << false;
        // Fractions go down to the next whole number, not towards zero: -20.5 becomes -21, while
        // 5.5 becomes 5 and 199.9 becomes 199.
        QTest::newRow("threshold fraction") << "Threshold"
                                            << "-20.5" << -21.F << false;
        // For text that is no number, the held value is the dial's default, here -30.
        QTest::newRow("threshold no number") << "Threshold"
                                             << "x" << -30.F << false;
        QTest::newRow("attack below") << "Attack"
                                      << "0" << 1.F << false;
        QTest::newRow("attack fraction") << "Attack"
                                         << "5.5" << 5.F << false;
        QTest::newRow("release fraction") << "Release"
                                          << "199.9" << 199.F << false;
        QTest::newRow("gain fraction") << "Gain"
                                       << "3.7" << 3.F << false;
        QTest::newRow("mix above") << "Mix"
                                   << "150" << 100.F << false;
        QTest::newRow("ratio below") << "Ratio"
                                     << "0.5" << 1.F << false;
        QTest::newRow("threshold fraction, automatic gain") << "Threshold"
                                                            << "-20.5" << -21.F << true;
        QTest::newRow("threshold no number, automatic gain") << "Threshold"
                                                             << "x" << -30.F << true;
        QTest::newRow("ratio no number, automatic gain") << "Ratio"
                                                         << "x" << 4.F << true;
    }

    void valuesAreTakenAsTheirDialsTakeThem() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(float, held);
        QFETCH(bool, automatic);
        Bench<CompressorS1M1> bench;
        bench.workspace.plant("Compressor", "GainAuto", automatic);
        bench.workspace.plant("Compressor", key, stored);
        bench.workspace.load();
        // One that is no number keeps its dial and is not sent, so the interface keeps its own.
        const bool noNumber = StoredNumber::isNoNumber(stored);
        const QStringList changes = bench.changes().split(' ');
        // The caret and the equals sign make the match exact, so that looking for Gain does not
        // pick up GainAuto.
        const QStringList sent = changes.filter(QRegularExpression('^' + key + '='));
        QCOMPARE(sent.contains(key + '=' + QString::number(held)), !noNumber);
        QCOMPARE(sent.isEmpty(), noNumber);
        // An automatic gain is worked out from the threshold and the ratio. Where either is no number, neither the
        // gain that its dial would give nor the workspace's own, which an older slope gave, goes out.
        if (automatic) {
            const QStringList gains = changes.filter(QRegularExpression("^Gain="));
            QCOMPARE(gains.isEmpty(), noNumber);
            // A load may send several gains while the terms arrive one by one. The last one is
            // what the device ends up with, so that is the one compared with the dial.
            if (!noNumber)
                QCOMPARE(gains.last(), QString("Gain=%1").arg(dialValue(bench.window, "Gain")));
        }
        QCOMPARE(dialValue(bench.window, key), held);
        // A dial always shows some value, so this flag is what tells a real one from a leftover.
        // The stored text is rewritten as taken, such as 88 to 0, but "x" is left alone.
        QCOMPARE(named<ValueControl>(bench.window, key)->isKnown(), !noNumber);
        QCOMPARE(bench.stored(key), noNumber ? stored : QString::number(held));

        // The setters share one signature, so a row's key can choose the one that stands for the
        // device's report.
        const QMap<QString, void (DynamicsWindow::*)(double, bool)> reports{
            {"Threshold", &DynamicsWindow::setCompressThreshold},
            {"Attack", &DynamicsWindow::setCompressAttack},
            {"Release", &DynamicsWindow::setCompressRelease},
            {"Gain", &DynamicsWindow::setCompressGain},
            {"Mix", &DynamicsWindow::setCompressMix},
            {"Ratio", &DynamicsWindow::setCompressRatio}};
        if (noNumber && automatic) {
            // The interface's report brings the value in, and the gain that -30 dB at 4:1 makes up follows it.
            (bench.window.*reports[key])(held, false);
            QCOMPARE(bench.changes(), "Gain=14");
        }

        bool isNumber = false;
        // The same raw number now comes as a report instead of a load. The other workspace is
        // opened first so that the dial no longer holds the value from the load, and the report
        // has to bring it in itself.
        if (const double reported = stored.toDouble(&isNumber); isNumber) {
            bench.workspace.open("Other");
            (bench.window.*reports[key])(reported, false);
            QCOMPARE(dialValue(bench.window, key), held);
            QCOMPARE(bench.stored(key), QString::number(held));
        }
    }

    /// An automatic gain goes out only where the workspace says that it is on and holds both terms of the slope: a
    /// turn of one term sends none while the other is no number, nor does anything while the switch is no flag.
    void anAutomaticGainOfUnknownTermsIsNotSent() {
        Bench<CompressorS1M1> halfKnown;
        halfKnown.workspace.plant("Compressor", "GainAuto", true);
        halfKnown.workspace.plant("Compressor", "Ratio", "x");
        halfKnown.workspace.load();
        halfKnown.changes();
        turn(halfKnown.window, "Threshold", 1);
        QCOMPARE(halfKnown.changes(), "Threshold=-29");
        QVERIFY(!named<ValueControl>(halfKnown.window, "Gain")->isKnown());
        // Turning the ratio gives it a real value, so both terms are known and the gain goes out
        // again, ahead of the ratio.
        turn(halfKnown.window, "Ratio", 1);
        QVERIFY(halfKnown.changes().startsWith("Gain="));

        Bench<CompressorS1M1> unswitched;
        unswitched.workspace.plant("Compressor", "GainAuto", true);
        // The first load switches automatic on, so that the unreadable flag planted next meets a
        // button that is already checked. The recorder is cleared before the second load, which
        // puts that load's triples under the check too.
        unswitched.workspace.load();
        unswitched.workspace.plant("Compressor", "GainAuto", "abc");
        unswitched.changes();
        unswitched.workspace.load();
        unswitched.window.setCompressThreshold(-20, false);
        turn(unswitched.window, "Ratio", 1);
        const QString changes = unswitched.changes();
        // Matches GainAuto as well as Gain, so neither the flag nor a gain may be sent. The button
        // below still keeps its last readable state.
        QVERIFY2(!changes.contains("Gain"), qPrintable(changes));
        QVERIFY(named<QPushButton>(unswitched.window, "GainAuto")->isChecked());
    }

    /// The dial's top is the infinite ratio, however the dial got there, in the compressor and the expander alike.
    void theRatiosTopIsOneRatio_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("reached");
        for (const char* window : {"Compressor", "Expander"}) {
            // The row names double as instructions: the helper reads the way from the start of the
            // text and "beyond" from its end. Two windows and five ways give ten rows.
            for (const char* reached : {"turned", "loaded", "loaded beyond", "reported", "reported beyond"})
                QTest::addRow("%s %s", window, reached) << window << reached;
        }
    }

    void theRatiosTopIsOneRatio() {
        QFETCH(QString, window);
        QFETCH(QString, reached);
        // The window's type is a template argument, so the row's text has to be turned into a type
        // by this branch.
        if (window == u"Compressor")
            reachTheRatiosTop(Bench<CompressorS1M1>(window), reached);
        else
            reachTheRatiosTop(Bench<ExpanderS1M1>(window), reached);
    }

    void editorsTakeASignAndADecimal() {
        Bench<CompressorS1M1> bench;
        // A typed ratio is not pulled to the dial's steps: 4.5 lies between the entries 4.4 and
        // 4.7 and is sent as typed.
        for (const auto& [dial, text] : {std::pair("Threshold", "-17"), std::pair("Ratio", "4.5")}) {
            QTest::mouseClick(named(bench.window, dial), Qt::RightButton);
            Gestures::enter(named(bench.window, dial)->findChild<QLineEdit*>(), text);
            QCOMPARE(bench.triples.takeChanges().value(0), QString("%1=%2").arg(dial, text));
        }
    }

    void theCurveWaitsForTheWindowToBeShown() {
        CompressorS1M1 compressor;
        ExpanderS1M1 expander;
        // The list's type is spelled out because the two addresses have different types and share
        // just the base class.
        for (DynamicsWindow* window : std::initializer_list<DynamicsWindow*>{&compressor, &expander}) {
            const QString handle = window->metaObject()->className() + QString("Default");
            QSignalSpy curves(window, &DynamicsWindow::updateChart);
            window->setCompressRatio(1, false);
            window->setCompressGain(20, false);
            // Levels are in tenths of a decibel, so this is -10 dB. With a ratio of 1 and a gain
            // of 20 the output would be +10 and is held at 0. The red line runs from -20, where
            // the output first reaches 0, to the present level.
            window->setVolumeMeterInput(-100);
            QCOMPARE(curves.size(), 3);
            QCOMPARE(curves.last()[1].value<Points>(), (Points{{-20, 0}, {-10, 0}}));
            QCOMPARE(curves.last().mid(3), (QVariantList{QPointF(-10, 0), handle + '1', handle}));
            QVERIFY(!window->findChild<Chart*>());

            // Showing the window creates the chart, which has to catch up with the state set
            // before it existed, with no further setter called.
            window->show();
            const Chart* chart = window->findChild<Chart*>();
            QCOMPARE(chart->seriesPoints("Red"), (Points{{-20, 0}, {-10, 0}}));
            QVERIFY(chart->isHandleVisible(handle + '1') && !chart->isHandleVisible(handle));
            // At -40 dB plus 20 the output is -20, below the top, so the plain handle takes over
            // from the one whose name ends in 1.
            window->setVolumeMeterInput(-400);
            QCOMPARE(chart->handlePosition(handle), QPointF(-40, -20));
            QVERIFY(chart->isHandleVisible(handle) && !chart->isHandleVisible(handle + '1'));
        }
    }

    void anyOverloadLightsTheOutputLamp() {
        CompressorS1M1 window;
        const auto* output = named<LevelMeter>(window, "volumeRight");
        window.setCompressGain(20, false);
        // -20 dB plus a gain of 20 gives exactly 0, which is not yet an overload. The -10 dB below
        // gives +10 and lights the lamp.
        window.setVolumeMeterInput(-200);
        QVERIFY(!output->bar().reading().clip);
        window.setVolumeMeterInput(-100);
        QVERIFY(output->bar().reading().clip);
    }

    void editsBeforeTheFirstLoadSurviveIt() {
        CompressorS1M1 window("Compressor");
        window.setName("Compressor");
        TestWorkspace workspace({&window});
        // Set before any load, which is why this test does without the bench. Neither filling in
        // defaults nor the first load may replace this -12, while values nobody touched, such as
        // the release, get their defaults.
        window.setCompressThreshold(-12, false);
        Triples triples(window);
        window.ensureDefaults();
        QCOMPARE(triples.count(), 0);
        workspace.load();
        QVERIFY(triples.takeChanges().contains("Threshold=-12"));
        QCOMPARE(workspace.text("Compressor", "Release"), "200");
    }

    void garbageIsSurvived() {
        Bench<CompressorS1M1> bench;
        for (const char* garbage : {"nan", "1e300", "-1e300", "0", "x"}) {
            // All seven entries go bad at once, so that no good term is left to hide a bad one in
            // the gain or the curve.
            for (const char* key : {"Threshold", "Attack", "Gain", "Ratio", "Release", "Mix", "GainAuto"})
                bench.workspace.plant("Compressor", key, garbage);
            bench.workspace.load();
            // The extreme levels check that scaling and adding the gain cope with both ends of the
            // integer range.
            for (const int level : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
                bench.window.setVolumeMeterInput(level);
                bench.window.setCompressMeter(level);
            }
            // Painting into an image makes the drawing code run with these values too.
            bench.window.grab();
            QVERIFY(!bench.changes().contains(QRegularExpression("nan|inf")));
        }
    }

    void titlesFollowTheLanguage() {
        CompressorS1M1 compressor;
        ExpanderS1M1 expander;
        compressor.AppSettingsChanged({}, "Language", "Chinese");
        // The expander's title stays EXP in Chinese. Its translated button shows that the change
        // of language did reach the window.
        expander.AppSettingsChanged({}, "Language", "Chinese");
        QCOMPARE(named<QLabel>(compressor, "labelTitle")->text(), "压缩器");
        QCOMPARE(named<QLabel>(expander, "labelTitle")->text(), "EXP");
        QCOMPARE(named<QPushButton>(expander, "GainAuto")->text(), "自动");
    }

    void noiseReductionWindow() {
        Bench<DenoiseS1M1> bench("Denoise_IN1");
        bench.workspace.open("Other");
        QCOMPARE(bench.triples.take(), (QStringList{"Denoise_IN1 Switch=0", "Denoise_IN1 NoiseReduction=25"}));

        turn(bench.window, "NoiseReduction", -13);
        // The button's object name differs from the key it sends, which is Switch.
        click(bench.window, "buttonSwitch");
        QCOMPARE(bench.changes(), "NoiseReduction=12 Switch=1");

        // 100 is held at the dial's top of 70. Neither setter sends anything, but both store, as
        // the next load shows by sending the new values.
        bench.window.setNC(100, false);
        bench.window.setStateSwitch(false, false);
        QCOMPARE(bench.changes(), "");
        QCOMPARE(dialValue(bench.window, "NoiseReduction"), 70);
        QVERIFY(!named<QPushButton>(bench.window, "buttonSwitch")->isChecked());
        bench.workspace.load();
        QCOMPARE(bench.changes(), "Switch=0 NoiseReduction=70");

        // A level that is no number is neither sent nor stored in its place, where the next start would send it.
        bench.workspace.plant("Denoise_IN1", "NoiseReduction", "abc");
        bench.workspace.load();
        QCOMPARE(bench.changes(), "Switch=0");
        QCOMPARE(bench.stored("NoiseReduction"), "abc");
        QVERIFY(!named<ValueControl>(bench.window, "NoiseReduction")->isKnown());
        // The turn gives the dial a known value, so the level is sent again.
        turn(bench.window, "NoiseReduction", 1);
        QVERIFY(bench.changes().startsWith("NoiseReduction="));
    }
};

// The class is declared in a source file, so the meta-object code generated for it has to be
// included here, after the class.
QCC_TEST_MAIN(DynamicsWindowsTest)
#include "tst_DynamicsWindows.moc"
