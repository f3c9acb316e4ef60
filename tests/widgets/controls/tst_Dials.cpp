/*
 * Drives the dials with simulated drags, wheel turns, keys and clicks, then compares the values
 * they report, the text they show and the pixels they draw. A Reported object gathers a dial's
 * reports and take() hands over those since the last call, so the expected lists are exact: a
 * missing or an extra report fails the test. Setters are expected to be silent and may therefore
 * stand between gestures. Drags and pixel probes use fixed points, which is why a dial is resized
 * before them.
 */
#include "DialS1M1.h"
#include "DialS1M2.h"
#include "DialS1M3.h"
#include "DialS1M4.h"
#include "DialS1M5.h"
#include "DialS1M6.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "Reported.h"
#include "TestMain.h"

#include <QBitmap>
#include <QLineEdit>

#include <limits>
#include <memory>

namespace {

constexpr QSize dialSize(100, 100);
constexpr QPoint middle(50, 50);
const Values frequencies{20, 25, 31.5, 40};

// Negative pixels drag down. The end point may lie far outside the dial, as with 1000 pixels,
// because a drag is followed beyond the edge.
void dragUp(Dial& dial, int pixels) {
    Gestures::drag(&dial, middle, middle - QPoint(0, pixels));
}

// QVERIFY returns from this helper alone: on failure the test is marked as failed, but the caller
// runs on.
void activate(Dial& dial) {
    dial.resize(dialSize);
    dial.show();
    QVERIFY(QTest::qWaitForWindowActive(&dial));
}

/// Right-clicks the dial; null when no editor opens.
QLineEdit* openEditor(Dial& dial) {
    QTest::mouseClick(&dial, Qt::RightButton);
    // A closed editor stays a child of the dial, so its visibility has to decide, not its
    // existence.
    auto* editor = dial.findChild<QLineEdit*>();
    return editor && editor->isVisible() ? editor : nullptr;
}

/// Which of the places at nine, half past ten, half past one and three o'clock the value arc covers.
QString litPlaces(Dial& dial) {
    // The probed points hold for this size alone, so it is set here whatever the caller chose.
    dial.resize(dialSize);
    const QImage image = dial.grab().toImage();
    QString places;
    for (const QPoint place : {QPoint(5, 50), QPoint(18, 18), QPoint(81, 18), QPoint(94, 50)})
        places += image.pixelColor(place) == Theme::accent ? '#' : '.';
    return places;
}

/// The bounds of all pixels of one colour.
QRect areaOf(const QImage& image, const QColor& colour) {
    // The match is exact, so blended pixels at an edge don't count. Without a match the result is
    // an empty rectangle.
    const QImage mask = image.createMaskFromColor(colour.rgb(), Qt::MaskOutColor);
    return QRegion(QBitmap::fromImage(mask)).boundingRect();
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row.
class DialsTest : public QObject {
    Q_OBJECT

private slots:
    void settersAreSilentAndKeepToTheRange() {
        DialS1M1 disc;
        DialS1M5 knob;
        Reported fromDisc(disc), fromKnob(knob);
        // The same calls give different answers: 60 lies above the range, so the disc ignores it
        // and keeps 25, while the knob clamps it to 50. Not-a-number changes neither value, and
        // the knob refuses 51 as a default.
        for (Dial* dial : std::initializer_list<Dial*>{&disc, &knob})
            dial->setValue(60).setValue(std::numeric_limits<float>::quiet_NaN()).setDefault(51);
        QCOMPARE(disc.value(), 25);
        QCOMPARE(knob.value(), 50);
        QCOMPARE(knob.defaultValue(), 25);

        // The narrower range leaves the value at 25, though that is now outside, but moves the
        // default to 2. The reversed range is ignored, so the next notch lands on 10.
        disc.setRange(2, 10).setRange(9, 1);
        QCOMPARE(disc.value(), 25);
        QCOMPARE(disc.defaultValue(), 2);
        QCOMPARE(fromDisc.take() + fromKnob.take(), Values{});

        Gestures::notches(&disc, -1);
        QCOMPARE(fromDisc.take(), Values{10});
    }

    void eachInputHasItsStep() {
        DialS1M1 dial;
        dial.resize(dialSize);
        // The 0, the 51 and the sensitivity of 0 are refused: drags keep the step 0.5 and the
        // wheel keeps 2.
        dial.setStep(0.5).setWheelStep(2).setStep(0).setWheelStep(51).setSensitivity(0);
        Reported reported(dial);

        dragUp(dial, 14);
        Gestures::wheel(&dial, {0, -240});
        QTest::keyClick(&dial, Qt::Key_Right);
        QTest::keyClick(&dial, Qt::Key_End);
        dragUp(dial, 1000);
        Gestures::notches(&dial, 1);
        Gestures::doubleClick(&dial);
        Gestures::doubleClick(&dial);
        // From 25, 14 pixels make two full steps of 0.5 at 5 pixels each: 26. Two notches down
        // take off 4: 22. The right key adds 1 and End goes to 50, where the next drag and notch
        // change nothing and stay silent. The first double click restores 25; the second finds it
        // there already.
        QCOMPARE(reported.take(), (Values{26, 22, 23, 50, 25}));
    }

    void dragNeedsAMovableDialAndAPressOnIt() {
        DialS1M3 dial;
        dial.resize(200, 100);
        dial.setValue(10);
        Reported reported(dial);

        // In a widget twice as wide as high, x = 20 lies beside the dial, so neither a drag nor a
        // double click there counts.
        Gestures::drag(&dial, {20, 50}, {20, 0});
        QTest::mouseDClick(&dial, Qt::LeftButton, {}, {20, 50});
        dial.setMovable(false);
        Gestures::drag(&dial, {100, 50}, {100, 0});
        QCOMPARE(reported.take(), Values{});

        // A dial that can't be dragged still returns from 10 to its default on a double click.
        Gestures::doubleClick(&dial);
        QCOMPARE(reported.take(), Values{25});
    }

    // The grid has steps of 0.5 down to -10, 1 down to -20 and 2 down to -30. On a boundary the
    // direction picks the step: from -20 it is 2 downwards and 1 upwards. Three notches from -9.5
    // pass -10 and -11 and give one report, -12.
    void steppedDialWalksItsGrid_data() {
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<Values>("expected");
        QTest::newRow("down from the top") << 0.0F << -120 << Values{-0.5};
        QTest::newRow("down into whole numbers") << -10.0F << -120 << Values{-11};
        QTest::newRow("down into even numbers") << -20.0F << -120 << Values{-22};
        QTest::newRow("up into whole numbers") << -20.0F << 120 << Values{-19};
        QTest::newRow("up into halves") << -10.0F << 120 << Values{-9.5};
        QTest::newRow("every notch in its own zone") << -9.5F << -360 << Values{-12};
        QTest::newRow("less than a notch") << -5.0F << 60 << Values{};
        QTest::newRow("at the bottom") << -30.0F << -120 << Values{};
    }

    void steppedDialWalksItsGrid() {
        QFETCH(float, start);
        QFETCH(int, delta);
        DialS1M2 dial;
        dial.setValue(start);
        Reported reported(dial);
        // The wheel call must return true in the rows without a report as well.
        QVERIFY(Gestures::wheel(&dial, {0, delta}));
        QTEST(reported.take(), "expected");
    }

    void steppedDragSkipsWhatIsOffTheGrid() {
        DialS1M6 dial;
        dial.resize(dialSize);
        Reported reported(dial);
        // Five pixels stand for one half. 21 halves would be -10.5 and 42 would be -21, which are
        // off the grid and give no report; 200 would be -100 and stops at -30.
        for (const int halves : {19, 21, 22, 42, 44, 200}) {
            dial.setValue(0);
            dragUp(dial, -5 * halves);
        }
        QCOMPARE(reported.take(), (Values{-9.5, -11, -22, -30}));
    }

    void texts() {
        DialS1M1 disc;
        // Without decimals 49.6 counts as the top of the range, 50. With one decimal it no longer
        // does and shows as itself; the precision of 4 is refused.
        QCOMPARE(disc.showInfinity(true).setValue(49.6F).text(), "+∞");
        QCOMPARE(disc.showSign(true).setPrecision(1).setPrecision(4).text(), "+49.6");
        QCOMPARE(disc.setTextCallBack([] { return QString("Hall"); }).text(), "Hall");
        QCOMPARE(disc.setTextCallBack({}).setValue(0).text(), "0.0");

        DialS1M4 stepped;
        QCOMPARE(stepped.text(), "0.0");
        // The grid decides the decimals here: one in the zone of halves, none from -10 down.
        QCOMPARE(stepped.setValue(-10).text(), "-10");
        QCOMPARE(stepped.setRange(12, 0, -10, -30).setValue(3.5).text(), "+3.5");
        QCOMPARE(stepped.showInfinitesimal(true).setValue(-30).text(), "-∞");

        DialS1M5 knob;
        // Without decimals the knob cuts off rather than rounds, so -0.4 keeps its sign as "-0".
        // With one decimal it rounds.
        QCOMPARE(knob.setRange(-5, 5).setValue(2.7F).text(), "2");
        QCOMPARE(knob.setValue(-0.4F).text(), "-0");
        QCOMPARE(knob.setPrecision(1).setValue(2.76F).text(), "2.8");
        QCOMPARE(knob.setUnit(":1").showInfinity(true).setValue(5).text(), "+∞:1");
    }

    void listModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Values>("list");
        QTest::addColumn<float>("afterNotch");
        QTest::addColumn<float>("afterDrag");
        // 30 is nearest to 31.5, so a notch up in the fixed mode gives 40 and a drag down gives
        // 25. In mode 2 the wheel ignores the list. Fewer than two entries switch the list off in
        // both modes.
        QTest::newRow("fixed") << 1 << frequencies << 40.0F << 25.0F;
        QTest::newRow("continuous with a list") << 2 << frequencies << 31.0F << 25.0F;
        QTest::newRow("empty list") << 1 << Values{} << 31.0F << 29.0F;
        QTest::newRow("one entry") << 2 << Values{30} << 31.0F << 29.0F;
    }

    void listModes() {
        QFETCH(int, mode);
        QFETCH(Values, list);
        QFETCH(float, afterNotch);
        QFETCH(float, afterDrag);
        DialS1M5 dial;
        dial.resize(dialSize);
        Reported reported(dial);

        // A value set from code isn't moved to a list entry, so 30 stays 30.
        dial.setMode(DialS1M5::Mode(mode)).setRangeFixed(list).setValue(30);
        QCOMPARE(dial.text(), "30");
        Gestures::notches(&dial, 1);
        dial.setValue(30);
        dragUp(dial, -5);
        QCOMPARE(reported.take(), (Values{afterNotch, afterDrag}));
    }

    void defaultOutsideTheListIsReportedAsItsEnd() {
        DialS1M5 dial;
        dial.resize(dialSize);
        // The default 5 lies below the list, so a reset reports 20 even though the dial already
        // stands there.
        dial.setDefault(5).setMode(DialS1M5::FixedList).setRangeFixed(frequencies).setValue(20);
        Reported reported(dial);
        Gestures::doubleClick(&dial);
        QCOMPARE(reported.take(), Values{20});
    }

    void angleFollowsValueOrNearestEntry() {
        DialS1M5 dial;
        QCOMPARE(dial.angle(), 135);
        // An empty range gives 0 instead of a division by zero. It stays set below, where the list
        // alone determines the angle.
        QCOMPARE(dial.setRange(7, 7).angle(), 0);

        dial.setMode(DialS1M5::FixedList).setRangeFixed(frequencies);
        QCOMPARE(dial.setValue(0).angle(), 0);
        // 28.25 is exactly halfway between 25 and 31.5, and the lower entry wins. Four entries
        // split 270 degrees into steps of 90.
        QCOMPARE(dial.setValue(28.25).angle(), 90);
        QCOMPARE(dial.setValue(30).angle(), 180);
        QCOMPARE(dial.setValue(99).angle(), 270);
        QCOMPARE(dial.setRangeFixed({20, 40}).angle(), 270);
    }

    void arcCoversTheValue() {
        DialS1M1 disc;
        QCOMPARE(litPlaces(disc), "##..");
        // The double arc starts at the top. 38 of 50 is 205 of 270 degrees, past half past one
        // (180) but short of three o'clock (225).
        QCOMPARE(litPlaces(disc.setDoublePercent(true).setValue(38)), "..#.");
        QCOMPARE(litPlaces(disc.showCircle(false)), "....");

        DialS1M5 knob;
        // Unlike the disc, the knob keeps its arc when the circle is off.
        QCOMPARE(litPlaces(knob.showCircle(false).setValue(38)), "###.");
        QCOMPARE(litPlaces(knob.setDoublePercent(true).setValue(12)), ".#..");
        QCOMPARE(litPlaces(knob.setDisabledBackground(true)), "....");
        QCOMPARE(litPlaces(knob.setDisabledBackground(false).setEnabled(false)), "....");
    }

    void pointerAndArcKeepClearOfTheText() {
        DialS1M5 dial;
        dial.resize(200, 200);
        dial.setFont(GlobalFont::font()).setColorText(Qt::red).setColorHandle(Qt::blue);
        // -10 in this range is 225 degrees, so the pointer lies at three o'clock, level with the
        // text, where they could collide.
        dial.setRange(-60, 0).setPrecision(1).setValue(-10);
        for (const char* unit : {"", "dBFS"}) {
            const QImage image = dial.setUnit(unit).grab().toImage();
            const QRect text = areaOf(image, Qt::red);
            QVERIFY(text.left() > 30 && text.right() < 170);
            QVERIFY(areaOf(image, Qt::blue).left() > text.right() + 5);
        }
    }

    void editorReportsEveryConfirmedEntryOnce() {
        DialS1M5 dial;
        activate(dial);
        QVERIFY(!openEditor(dial));
        dial.setRange(-12, 12).showSign(true).setValue(5).setEditable(true).setEditPrecision(1);
        Reported reported(dial);

        QLineEdit* editor = openEditor(dial);
        QVERIFY(editor);
        QCOMPARE(editor->text(), "5.0");
        // While the editor is open, wheel and arrow keys leave the value alone. Return then
        // reports 5 although nothing changed.
        QVERIFY(Gestures::wheel(&dial, {0, 120}));
        QTest::keyClick(editor, Qt::Key_Up);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isHidden());
        QCOMPARE(reported.take(), Values{5});

        // Entries are rounded to the edit precision and clamped to the range: -3.25 becomes -3.3
        // and 99 becomes 12.
        Gestures::enter(openEditor(dial), "-3.25");
        Gestures::enter(openEditor(dial), "99");
        QCOMPARE(reported.take(), (Values{-3.3F, 12}));

        // The dial reuses one editor, so the earlier pointer is still valid. Moving the focus away
        // confirms the entry just as Return does.
        openEditor(dial)->selectAll();
        QTest::keyClicks(editor, "7");
        dial.setFocus();
        QVERIFY(editor->isHidden());
        QCOMPARE(reported.take(), Values{7});
    }

    void hidingTheWindowFinishesAnEditAndDeletingItDoesNot() {
        auto window = std::make_unique<QWidget>();
        DialS1M5& dial = (new DialS1M5(window.get()))->setEditable(true);
        dial.resize(dialSize);
        Reported reported(dial);
        const auto showAndEdit = [&] {
            window->show();
            return QTest::qWaitForWindowActive(window.get()) && openEditor(dial);
        };

        QVERIFY(showAndEdit());
        window->hide();
        // Queued events are delivered before counting, so a late report is seen here and would be
        // caught after the deletion below.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reported.take(), Values{25});

        QVERIFY(showAndEdit());
        // The window owns the dial, so the reference to it is dead from here on.
        window.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reported.take(), Values{});
    }

    void dimmedDialWakesWhenTurned() {
        DialS1M5 dial;
        activate(dial);
        dial.setValue(10).setEditable(true).setDisabledBackground(true);
        Reported reported(dial);

        // A dimmed dial ignores the double click and the right click. The first notch counts in
        // full, 10 to 11, and wakes it.
        Gestures::doubleClick(&dial);
        QVERIFY(!openEditor(dial));
        Gestures::notches(&dial, 1);
        QCOMPARE(reported.take(), Values{11});
        QVERIFY(openEditor(dial));
    }

    void decimalPatterns() {
        // The digit count is one more than the whole digits of the wider bound: 12 gives 3, 100
        // gives 4. No part is mandatory, so empty and half-typed text matches too.
        QCOMPARE(makeDecimalRegex(1, true, -12, 12).pattern(), R"(^[-+]?[0-9]{0,3}([.,][0-9]{0,1})?$)");
        QCOMPARE(makeDecimalRegex(0, false, -100, 0).pattern(), "^[0-9]{0,4}$");
        QCOMPARE(makeDecimalRegex(2, false, 0.1F, 0.9F).pattern(), R"(^[0-9]{0,2}([.,][0-9]{0,2})?$)");
    }
};

QCC_TEST_MAIN(DialsTest)
#include "tst_Dials.moc"
