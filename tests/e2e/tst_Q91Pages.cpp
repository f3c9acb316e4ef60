/*
 * Checks that working a control sends the expected frames to a simulated interface and shows in
 * the other controls bound to the same value. Each test builds its own Q91Program, starts it in
 * one mode and then reads or works strips named by page and object name. Traffic comes back as
 * "id=value" strings, the id in hexadecimal and the value in decimal, and withIds narrows such a
 * list by a pattern. The calls that work a control return the traffic of that action, so start()
 * comes first and keeps the load's frames out of later lists.
 */
#include "EqWidgetIem.h"
#include "Q91Program.h"
#include "TestMain.h"

#include <QCheckBox>

#include <tuple>

namespace {

// Searches at any depth below the field. Qt's isVisible() also needs the parents to be shown, so
// the page must be open in a shown window, or the list comes back empty.
QStringList shownStrips(const QWidget& field) {
    QStringList names;
    for (const StripBase* strip : field.findChildren<StripBase*>()) {
        if (strip->isVisible())
            names.append(strip->getChannelName());
    }
    return names;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test: it fills the rows
// that the slot of the same name reads with QFETCH.
class tst_Q91Pages : public QObject {
    Q_OBJECT

private slots:
    void theMobilePageDrivesItsTwoLoopbackPairs() {
        Q91Program program("mobile");
        // An expected list of two or more entries needs the extra parentheses, because the
        // preprocessor would take its commas for separators between macro arguments.
        QCOMPARE(withIds(program.start(), "2704|5[13]03"), (QStringList{"2704=87", "5303=-6", "5103=0"}));
        // turn() moves the dial by an amount, not to a position: from the -6 sent at the start,
        // another -6 gives -12.
        QCOMPARE(program.turn("Input_PB12/widgetDial", -6).last(2), (QStringList{"5303=-12", "5403=-12"}));
        QCOMPARE(program.click("Output_LB12", "MUTE"), (QStringList{"5104=1", "5204=1"}));
        QCOMPARE(program.click("Input_PB12", "MUTE"), (QStringList{"5304=1", "5404=1"}));
        QCOMPARE(program.click("ConfigMenuMble", "Vocal"), QStringList{"4502=1"});
    }

    void easyPlaybackStaysOutOfTheRecording() {
        Q91Program program("easy", {{"Q91/PageID", 4}});
        program.start();
        const QStringList sent = program.type("PageTyro/Mixer_PB12/widgetLinkedVSlider", "-6");
        const auto gainsIn = [&sent](const QString& buses) {
            return withIds(sent, buses).replaceInStrings(QRegularExpression(".*="), {});
        };
        QCOMPARE(gainsIn("3[12].."), QStringList(2, "0"));
        // 33554432 × 10^(-6/20) is 16817052.95, and the expected value has the fraction cut off.
        // So these four ids carry the typed -6 dB, while the two above stay at 0.
        QCOMPARE(gainsIn("3[3-6].."), QStringList(4, "16817052"));
        QCOMPARE(program.click("PageTyro/Loopback_LB12", "MUTE"), (QStringList{"5106=0", "5206=0"}));
    }

    void aTypedFractionSendsTheWholeNumberBelow_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("fader");
        QTest::newRow("Pro loopback") << "pro"
                                      << "PageProf/Loopback_LB12/widgetLinkedVSlider";
        QTest::newRow("Pro Mix A's AUX") << "pro"
                                         << "PageProf/Mixer_AUX/widgetLinkedVSlider";
        QTest::newRow("Live loopback") << "live"
                                       << "PageLive/Loopback_LB12/widgetLinkedVSlider";
        QTest::newRow("Easy playback") << "easy"
                                       << "PageTyro/Mixer_PB12/widgetLinkedVSlider";
    }

    /// What a typed fraction sends is what its whole number below sends, with either decimal mark.
    void aTypedFractionSendsTheWholeNumberBelow() {
        QFETCH(QString, mode);
        QFETCH(QString, fader);
        Q91Program program(mode, mode == u"easy" ? QVariantMap{{"Q91/PageID", 4}} : QVariantMap{});
        program.start();
        // Goes back to -20 before each entry. The fraction leaves the fader at its whole number,
        // so without this step the whole number would then be typed into a fader that already
        // holds it.
        const auto sentFor = [&](const QString& typed) {
            program.type(fader, "-20");
            return program.type(fader, typed);
        };
        // The values tell rounding down from other ways: -0.5 must give -1, where cutting off the
        // fraction gives 0, and -2.5 must give -3, where rounding halves to even gives -2.
        for (const auto& [fraction, whole] :
             {std::pair("-7.5", "-8"), std::pair("-7,5", "-8"), std::pair("-2.5", "-3"), std::pair("-0.5", "-1")}) {
            const QStringList sent = sentFor(fraction);
            // Two empty lists would compare equal below, so a fader that ignores the entry has to
            // fail here.
            QVERIFY2(!sent.isEmpty(), fraction);
            QCOMPARE(sent, sentFor(whole));
            QCOMPARE(program.value(fader), QString(whole).toFloat());
        }
    }

    void aNewWorkspaceShowsEachMixsStrips_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<qsizetype>>("counts");
        QTest::newRow("Live") << "live"
                              << "PageLive" << QList<qsizetype>{10, 9, 3, 0, 0};
        QTest::newRow("Pro") << "pro"
                             << "PageProf" << QList<qsizetype>{9, 8, 3};
    }

    void aNewWorkspaceShowsEachMixsStrips() {
        QFETCH(QString, mode);
        QFETCH(QString, page);
        QFETCH(QList<qsizetype>, counts);
        Q91Program program(mode);
        program.start();
        const auto& field = program.part<FieldMixerS1M1>(page + "/FieldMixer");
        QList<qsizetype> shown;
        // The counts follow the order of getMixerList(), and a mix must be clicked before its
        // strips can be counted. A mix too many or too few fails as well, because the lists then
        // differ in length.
        for (const QString& mix : field.getMixerList()) {
            Children::click(field, mix);
            shown.append(shownStrips(field).size());
            QCOMPARE(shownStrips(field).contains("OTG IN"), mix == u"MixA");
        }
        QCOMPARE(shown, counts);
    }

    void onlyTheProMicrophonesStartUnlinked() {
        Q91Program program("pro");
        program.start();
        QStringList unlinked;
        // Looks at every mixer strip below the page, so one that is added later must start linked
        // too or be named in the expected list.
        for (const MixerBase* strip : program.part("PageProf").findChildren<MixerBase*>()) {
            if (strip->storedFlag(u"MixA_Link").read() != true)
                unlinked.append(strip->objectName());
        }
        QCOMPARE(unlinked, QStringList{"Mixer_IN12"});
    }

    void aSourceTakesTheColourOfItsMix() {
        Q91Program program("pro");
        program.start();
        // QColor::name() gives lower-case "#rrggbb", so the style sheet must spell the colour that
        // way: "#43CF7C" is searched as "#43cf7c", and 216, 216, 216 as "#d8d8d8".
        const auto shows = [&](const QString& strip, const QColor& color) {
            return program.part(strip).findChild<QToolButton*>()->styleSheet().contains(color.name());
        };
        const QString strip = "PageProf/Loopback_LB34";
        QVERIFY(shows("PageProf/Output_HP", "#43CF7C"));
        QCOMPARE(withIds(program.chooseSource(strip, "Mix B"), "5302").size(), 1);
        QVERIFY(shows(strip, "#00AAFF"));
        program.chooseSource(strip, "AUX");
        QVERIFY(shows(strip, {216, 216, 216}));
    }

    void duckingIsOneSwitchForAllMicrophones() {
        Q91Program program("live");
        program.start();
        // A single frame goes out, yet the strips of both microphones light up on two pages, since
        // they show one shared value.
        QCOMPARE(program.clickPopupButton("PageLive/Input_IN2", "DUCKING", Qt::LeftButton), QStringList{"4307=1"});
        for (const char* strip :
             {"PageLive/Input_IN1", "PageLive/Input_IN2", "PageMble/Input_IN1", "PageMble/Input_IN2"})
            QVERIFY2(program.isLit(strip, "DUCKING"), strip);

        // The right button toggles the window instead of the switch. Opening it from one
        // microphone and closing it from the other proves that both strips share one window.
        program.clickPopupButton("PageLive/Input_IN1", "DUCKING", Qt::RightButton);
        QVERIFY(program.part("Ducking").isVisible());
        program.clickPopupButton("PageLive/Input_IN2", "DUCKING", Qt::RightButton);
        QVERIFY(!program.part("Ducking").isVisible());
    }

    void anEqualiserSwitchShowsOnEveryPage() {
        Q91Program program("pro");
        program.start();
        // The microphone's switch is shared between pages but not between inputs, hence the check
        // that the first input stays dark.
        QCOMPARE(program.clickPopupButton("PageProf/Input_IN2", "EQ", Qt::LeftButton), QStringList{"9B10=1"});
        QVERIFY(program.isLit("PageMble/Input_IN2", "EQ") && program.isLit("PageLive/Input_IN2", "EQ"));
        QVERIFY(!program.isLit("PageLive/Input_IN1", "EQ"));
        QCOMPARE(program.clickPopupButton("PageProf/Output_HP", "EQ", Qt::LeftButton), QStringList{"AB0F=1"});
    }

    void aBandsSwitchLeavesTheEqButtonAlone() {
        Q91Program program("pro");
        program.start();
        // Each row gives the strip, its equaliser window and the frame that the first check box
        // there must send. The right click only opens the window; if it also flipped the
        // equaliser's switch, the last check would fail.
        for (const auto& [strip, equalizer, sent] : {std::tuple{"PageProf/Input_IN1", "EQ_IN1", "9101=1"},
                                                     std::tuple{"PageProf/Output_HP", "EQ_HP", "A101=1"}}) {
            program.clickPopupButton(strip, "EQ", Qt::RightButton);
            program.part(equalizer).findChild<EqWidgetIem*>()->findChild<QCheckBox*>()->click();
            QVERIFY(program.settle().contains(sent));
            QVERIFY(!program.isLit(strip, "EQ"));
        }
    }

    void theCompressorAndItsStripsStayInStep() {
        Q91Program program("live");
        program.start();
        QCOMPARE(program.click("Effect_Integration", "compressBypass"), QStringList{"4601=0"});
        QVERIFY(!program.button("Effect_Compressor", "compressBypass").isChecked());
        // One step up ends at -29, and the same dial in the other view must follow without being
        // touched.
        QCOMPARE(withIds(program.turn("Effect_Integration/dialThreshold", 1), "4602"), QStringList{"4602=-29"});
        QCOMPARE(program.value("Effect_Compressor/dialThreshold"), -29);

        program.click("Effect_Integration", "buttonMore");
        QVERIFY(program.part("Compressor").isVisible());
        program.turn("Compressor/Gain", 3);
        QVERIFY(program.simulation->value(0x4606) > 0);
        QCOMPARE(program.value("Effect_Integration/dialGain"), program.value("Compressor/Gain"));
    }

    void theHeadphoneEqualiserMirrorsTheProFaderOnly() {
        Q91Program program("pro");
        program.start();
        program.clickPopupButton("PageProf/Output_HP", "EQ", Qt::RightButton);
        const QString fader = "PageProf/Output_HP/widgetLinkedVSlider";
        // Here the sent value is the decibels plus 71: -20 gives 51, and -30 gives 41 further
        // down. For -9.5 the sum is 61.5, which goes out as 62.
        QCOMPARE(program.type(fader, "-20"), (QStringList{"6303=51", "6403=51"}));
        QCOMPARE(program.value("EQ_HP/slider_2"), -20);
        QCOMPARE(program.type("EQ_HP/slider_2", "-30"), (QStringList{"6303=41", "6403=41"}));
        QCOMPARE(program.value(fader), -30);
        // Both send a half decibel as they show it.
        QCOMPARE(program.type(fader, "-9.5"), (QStringList{"6303=62", "6403=62"}));
        // The sum with 71 does not hold above zero: 3.5 sends 88, not 75.
        QCOMPARE(program.type("EQ_HP/slider_2", "3.5"), (QStringList{"6303=88", "6403=88"}));
        QCOMPARE(program.value(fader), 3.5);
        QCOMPARE(program.type("EQ_HP/slider_2", "-9.5"), (QStringList{"6303=62", "6403=62"}));
        QCOMPARE(program.value(fader), -9.5);

        // In the Live mode the slider is no longer tied to the strip: typing -5 leaves the strip's
        // stored gain at -50.
        program.switchMode(SimulationSetup::Live);
        program.type("EQ_HP/slider_2", "-5");
        QCOMPARE(Q91Program::stored("Output_HP", "GAIN"), "-50");
    }
};

// The .moc below is generated for the Q_OBJECT class of this source and needs the full class
// definition, so it has to stay after the class.
QCC_TEST_MAIN(tst_Q91Pages)
#include "tst_Q91Pages.moc"
