/*
 * Drives an equalizer editor of three bands with mouse gestures and with setters that take texts,
 * and checks what it sends. A gesture is expected to send itemDataChanged for the band and an
 * attribute triple for each changed field, while the setters send nothing. After setters,
 * emitAllItemDatas() makes the editor tell all its values, which shows what was accepted, clamped
 * or ignored.
 */
#include "ComboGestures.h"
#include "DialS1M5.h"
#include "EqWidgetIem.h"
#include "EqualizerControllerS1M1.h"
#include "Gestures.h"
#include "TestMain.h"
#include "Triples.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

namespace {

// Both recorders are set up before the constructor's body runs, so they would also catch anything
// sent while the editor is being prepared. A test that expects no report therefore covers the
// preparation too.
struct Editor : EqualizerControllerS1M1 {
    Triples triples{*this};
    QSignalSpy bands{this, &EqualizerControllerS1M1::itemDataChanged};

    Editor() {
        resize(400, 220);
        setName("EQ_HP").setItemCount(3).setSizeFactor(1).show();
    }

    template <typename Control>
    Control* control(int band, const QString& name = {}) const {
        // Bands count from 1, as in the reports, but the list of children from 0. Without a name,
        // findChild() returns the first child of the wanted class.
        return findChildren<EqWidgetIem*>().at(band - 1)->findChild<Control*>(name);
    }
};

} // namespace

class tst_BandEditor : public QObject {
    Q_OBJECT

private slots:
    void lowpassTakesTheGainAway() {
        Editor editor;
        editor.setEqualizerData("2", "Gain", "6");
        // Starts at -1 so that the comparison with 0 proves two things: the band signal came, and
        // it came before any triple.
        qsizetype triplesBeforeBand = -1;
        connect(&editor, &Editor::itemDataChanged, this, [&] { triplesBeforeBand = editor.triples.count(); });

        Gestures::choose(editor.control<QComboBox>(2), 1);
        QCOMPARE(triplesBeforeBand, 0);
        QCOMPARE(editor.bands.size(), 1);
        QCOMPARE(editor.bands[0][0], "2");
        // Two bits are set for the two fields that changed, and the same two, Type and Gain,
        // follow as triples.
        QCOMPARE(editor.bands[0][1].value<EqWidgetItemData>().changedMask, 0x03);
        QCOMPARE(editor.triples.take(), (QStringList{"EQ_HP@2 Type=1", "EQ_HP@2 Gain=0"}));
        QVERIFY(!editor.control<DialS1M5>(2, "dialGain")->isEnabled());

        // Choosing the same type again still announces the band, but no field has a new value, so
        // no triple follows.
        Gestures::choose(editor.control<QComboBox>(2), 1);
        QCOMPARE(editor.bands.size(), 2);
        QCOMPARE(editor.triples.count(), 0);
        Gestures::choose(editor.control<QComboBox>(2), 3);
        QVERIFY(editor.control<DialS1M5>(2, "dialGain")->isEnabled());
    }

    void eachControlReportsItsOwnField() {
        Editor editor;
        Gestures::notches(editor.control<DialS1M5>(1, "dialGain"), -1);
        Gestures::notches(editor.control<DialS1M5>(1, "dialFrequency"), 1);
        Gestures::notches(editor.control<DialS1M5>(1, "dialQ"), 1);
        QTest::mouseClick(editor.control<QCheckBox>(1), Qt::LeftButton);
        // The setter is silent, so the only Freq entries below come from the two notches: 678 from
        // the first, and 22000 from the one that starts at 20000.
        editor.setEqualizerData("1", "Freq", "20000");
        Gestures::notches(editor.control<DialS1M5>(1, "dialFrequency"), 1);
        QCOMPARE(editor.triples.takeChanges(),
                 (QStringList{"Gain=-0.5", "Freq=678", "Q=0.903", "Switch=0", "Freq=22000"}));
    }

    void settersAreSilentAndHoldValuesToTheDials() {
        Editor editor;
        const EqWidgetItemData fresh{1, "0", 0, 1000, 0.7F, true};
        // With three bands, 0 and 4 lie just outside the range, "x" is no number, and subtracting
        // 1 from the last text's value would overflow an int.
        for (const char* band : {"0", "4", "x", "-2147483648"})
            editor.setEqualizerData(band, "Gain", "3");
        // Keys are case-sensitive: "gain" changes nothing.
        editor.setEqualizerData("1", "gain", "3");
        QCOMPARE(editor.getEqualizerData(), QList<EqWidgetItemData>(3, fresh));

        // Gain 20 is beyond the dial and comes back as 12 below. The long Q comes back with six
        // significant digits, as 1.23457.
        editor.setEqualizerData({{1, "4", 20, 1001, 1.23456789F, true}, {2, "0", 5, 50, 2, true}});
        editor.setEqualizerData("2", "Type", "2");
        // Type 5 is refused, so the 2 from the line before stays.
        editor.setEqualizerData("2", "Type", "5");
        // Too low a frequency is raised to the dial's lowest, 20. By contrast, the "2x" on the
        // next line is no number and leaves Q at 2.
        editor.setEqualizerData("2", "Freq", "1e-9");
        editor.setEqualizerData("2", "Q", "2x");
        editor.setEqualizerData("2", "Switch", "yes");
        QCOMPARE(editor.triples.count() + editor.bands.size(), 0);
        QVERIFY(!editor.control<DialS1M5>(2, "dialGain")->isEnabled());
        // The dial is disabled by the type but keeps its gain of 5, unlike the user's choice of
        // type 1 above, which sends Gain=0.
        QCOMPARE(editor.control<DialS1M5>(2, "dialGain")->value(), 5);
        // "yes" is no flag: the switch stays on.
        QVERIFY(editor.control<QCheckBox>(2)->isChecked());
        editor.setEqualizerData("2", "Switch", "0.0");
        QVERIFY(!editor.control<QCheckBox>(2)->isChecked());

        editor.emitAllItemDatas();
        QCOMPARE(editor.triples.takeChanges().join(' '), "Type=4 Gain=12 Freq=1001 Q=1.23457 Switch=1 "
                                                         "Type=2 Gain=5 Freq=20 Q=2 Switch=0 "
                                                         "Type= Gain=0 Freq=632 Q=0.7 Switch=0");
    }

    void survivesGarbage() {
        Editor editor;
        for (const char* value : {"nan", "inf", "-1e38", "2147483647", "text"}) {
            for (const char* key : {"Type", "Gain", "Freq", "Q", "Switch"})
                editor.setEqualizerData("1", key, value);
            // Painting at once makes any value that got through the setters pass through the
            // drawing code too.
            editor.grab();
        }
        QCOMPARE(editor.triples.count(), 0);
    }

    void countIsClampedAndAlwaysAnnounced() {
        Editor editor;
        QSignalSpy counts(&editor, &Editor::ItemCountChanged);
        // 40 is cut to 32, so the second call asks for the count already there. It is announced
        // all the same, hence 32 twice in the list at the end.
        QCOMPARE(editor.setItemCount(40).setItemCount(32).getEqualizerData().size(), 32);
        editor.setSizeFactor(1.5);
        const auto* last = editor.findChildren<EqWidgetIem*>().last();
        QVERIFY(last->isVisible());
        // Band 32 has 31 others to its left, each 81 wide with a gap of 2, so it starts at 31 * 83
        // = 2573.
        QCOMPARE(last->geometry(), QRect(31 * (81 + 2), 0, 81, 209));
        QVERIFY(editor.setItemCount(-3).getEqualizerData().isEmpty());
        QCOMPARE(counts, (QList<QVariantList>{{32}, {32}, {0}}));
    }

    void languageChangesTextsOnly() {
        Editor editor;
        // Direct children only, or a label inside one of the bands could be found instead of the
        // editor's own.
        const auto* caption = editor.findChild<QLabel*>({}, Qt::FindDirectChildrenOnly);
        editor.setLanguage("Chinese");
        QCOMPARE(caption->text(), "类型");
        editor.setLanguage("Latin");
        QCOMPARE(caption->text(), "");
        // The unknown language empties the caption, but the type list keeps its Chinese texts.
        QCOMPARE(editor.control<QComboBox>(3)->currentText(), "峰值");
        QVERIFY(editor.bands.isEmpty());
    }
};

QCC_TEST_MAIN(tst_BandEditor)
#include "tst_BandEditor.moc"
