/*
 * Drives the integer slider, the fader and the pan slider through setters, typed entries, keys,
 * wheel and mouse, and compares the resulting value, text and list of reports. A test usually sets
 * a control up, attaches a Reported to it, acts, and calls take(), which hands over what was
 * reported since the last take. The expected lists fix the order and the number of reports, so a
 * doubled or missing one fails just as a wrong value does. Events for the integer slider and the
 * fader go to their inner QSlider or QLineEdit, those for the pan slider to the control itself or
 * its editor.
 */
#include "Gestures.h"
#include "HSliderS1M1.h"
#include "HSliderS2M1.h"
#include "Reported.h"
#include "TestMain.h"
#include "VSliderS1M1.h"
#include "VSliderS1M2.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Gives the first line edit among the control's children, or null if there is none. The callers
// use it directly, so they must pass a control that has its editor from the start.
QLineEdit* editorOf(const ValueControl& control) {
    return control.findChild<QLineEdit*>();
}

// The integer slider and the fader take their wheel, key and mouse events at this child, while the
// pan tests address the control itself.
QSlider* sliderOf(const ValueControl& control) {
    return control.findChild<QSlider*>();
}

/// Replaces the editor's text without confirming it.
void type(const ValueControl& control, const QString& text) {
    // Deleting the selection first leaves an empty editor, so an empty text clears it. The key
    // clicks then come one character at a time, and the editor judges each intermediate text as it
    // would for a user.
    editorOf(control)->selectAll();
    QTest::keyClick(editorOf(control), Qt::Key_Delete);
    QTest::keyClicks(editorOf(control), text);
}

// The focus takes effect only in an active window, hence the wait. Without the focus, a later
// clearFocus() would not count as leaving the editor.
void focusEditor(ValueControl& control) {
    control.show();
    QVERIFY(QTest::qWaitForWindowActive(&control));
    editorOf(control)->setFocus();
}

/// Gives the pan slider a groove of 200 pixels that begins at x = 5.
void showPan(HSliderS1M1& pan) {
    // With 200 pixels for the values 0 to 200, a pixel is one value: x = 55 is 50, and the handle
    // at 100 sits at x = 105.
    pan.resize(210, 50);
    pan.show();
}

/// Long enough for any press to have acted.
void waitOutDoubleClick() {
    // The extra 100 ms lets a timer that runs for the whole interval fire before the test looks at
    // the reports.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

/// A control with a spot beside its handle, where a press moves the value.
struct Beside {
    // Owns the control. The target is the control itself or a child of it, so it is valid only as
    // long as this is, and the point is in the target's coordinates.
    std::unique_ptr<ValueControl> control;
    QWidget* target;
    QPoint point;
};

// Builds and shows the control for a kind. A kind other than "pan" and "fader" gives the integer
// slider.
Beside besideHandle(const QString& kind) {
    if (kind == "pan") {
        auto pan = std::make_unique<HSliderS1M1>();
        // Puts the handle at x = 155, well away from the press at x = 55. After a double click it
        // stands at 105, which is still clear of that point.
        pan->setValue(150);
        showPan(*pan);
        // Taken before the move, because the braces are evaluated from left to right and pan is
        // empty once it has been moved from.
        QWidget* target = pan.get();
        return {std::move(pan), target, {55, 10}};
    }
    std::unique_ptr<ValueControl> control;
    if (kind == "fader")
        control = std::make_unique<VSliderS1M2>();
    else
        control = std::make_unique<VSliderS1M1>();
    // Both start away from the default 0, so that the double click has a change to report.
    control->setValue(kind == "fader" ? -20 : 18);
    control->resize(40, 300);
    // Shown before the slider is measured, so that the layout has given it its share of the 300
    // pixels and the point below is worked out from the real height.
    control->show();
    QSlider* slider = sliderOf(*control);
    // Above the fader's handle at -20 and below it at 0, below the integer slider's at 18 and at 0.
    const int y = kind == "fader" ? slider->height() / 6 : slider->height() * 5 / 6;
    return {std::move(control), slider, {slider->width() / 2, y}};
}

} // namespace

// Qt Test runs each private slot as a test, and one that has a partner ending in _data once for
// every row of it. Each run builds its own controls, so no state passes from one to the next.
class SlidersTest : public QObject {
    Q_OBJECT

private slots:
    void integerSettersAreSilentAndClamp() {
        VSliderS1M1 vertical;
        Reported reported(vertical);
        QCOMPARE(vertical.text(), "+18");
        QCOMPARE(vertical.setValue(0).text(), "0");
        // The value 0 lies above the new top -6 and is pulled down to it, without a report.
        QCOMPARE(vertical.setRange(-90, -6).value(), -6);
        // -1e30 is far beyond what an int can hold and still ends at the bottom, -90. Only the
        // text turns into -∞ there; value() stays a finite number.
        QCOMPARE(vertical.showInfinitesimal(true).setValue(-1e30F).text(), "-∞");
        QCOMPARE(vertical.value(), -90);
        QCOMPARE(reported.take(), Values{});

        HSliderS2M1 horizontal;
        // The lying slider writes 0 with a minus sign, where the vertical one above writes a plain
        // "0".
        QCOMPARE(horizontal.setValue(0).text(), "-0");
    }

    void integerSliderInputs() {
        VSliderS1M1 control;
        control.setStep(3).setDefault(-6);
        Reported reported(control);
        QSlider* slider = sliderOf(control);

        // 250 is two full notches of 120 and a rest. With a step of 3 they would lead from 18 to
        // 24, so the value stops at the top, 20.
        QVERIFY(Gestures::wheel(slider, {0, 250}));
        // Of these keys only Down acts, going from 20 to 17. If Home, End or a page key moved the
        // handle, further values would show up in the list.
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Down})
            QTest::keyClick(slider, key);
        QTest::mouseDClick(slider, Qt::LeftButton);
        QCOMPARE(reported.take(), (Values{20, 17, -6}));

        // A disabled control leaves the wheel event untaken, which wheel() tells by returning
        // false, and reports nothing.
        control.setEnabled(false);
        QVERIFY(!Gestures::wheel(slider, {0, 120}));
        QCOMPARE(reported.take(), Values{});
    }

    // Listens to every signal named valueChanged, whatever its parameters, and adds up the counts.
    // A step from 18 to 19 that was announced through two overloads would give 2.
    void integerSliderReportsAChangeOnce() {
        VSliderS1M1 control;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject* meta = control.metaObject();
        // methodCount() includes the methods of the base classes, so inherited signals are found
        // too.
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == "valueChanged")
                spies.push_back(std::make_unique<QSignalSpy>(&control, method));
        }
        QTest::keyClick(sliderOf(control), Qt::Key_Up);
        const auto heard = std::accumulate(spies.begin(), spies.end(), qsizetype(0),
                                           [](qsizetype sum, const auto& spy) { return sum + spy->count(); });
        QCOMPARE(heard, 1);
    }

    // The rows start from the control's initial 18 in its initial range, whose bottom is -50.
    void integerEntries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Values>("expected");
        // Confirming the value that is already set completes the text with its sign but reports
        // nothing.
        QTest::newRow("the same") << "18"
                                  << "+18" << Values{};
        QTest::newRow("another") << "+5"
                                 << "+5" << Values{5};
        // The minus sign is dropped, and the change from 18 to 0 is reported once.
        QTest::newRow("signed zero") << "-0"
                                     << "0" << Values{0};
        // Held to the range, never left at what was typed before the last digit.
        QTest::newRow("below the bottom") << "-51"
                                          << "-50" << Values{-50};
        // A text without a number keeps the value, and the editor goes back to showing it.
        QTest::newRow("a lone sign") << "-"
                                     << "+18" << Values{};
        QTest::newRow("nothing") << ""
                                 << "+18" << Values{};
    }

    void integerEntries() {
        QFETCH(QString, typed);
        VSliderS1M1 control;
        Reported reported(control);
        Gestures::enter(editorOf(control), typed);
        QTEST(control.text(), "shown");
        QTEST(reported.take(), "expected");
    }

    void infinityEntriesGoToTheEnds() {
        VSliderS1M1 integer;
        VSliderS1M2 fader;
        // Both kinds are handled through their common base, and each gets a Reported of its own so
        // that their reports stay apart.
        for (EditableSlider* control : std::initializer_list<EditableSlider*>{&integer, &fader}) {
            Reported reported(*control);
            for (const char* typed : {"-∞", "+∞"}) {
                editorOf(*control)->selectAll();
                // insert() replaces the selection with the whole text at once, so that ∞ needs no
                // key of its own. The editor's validator still has to accept the result.
                editorOf(*control)->insert(typed);
                QTest::keyClick(editorOf(*control), Qt::Key_Return);
            }
            QCOMPARE(reported.take(), (Values{control->minimum(), control->maximum()}));
        }
    }

    // "kept" is the text before Return and "shown" the one after it. The rows use the initial
    // range from 0 to -30, with halves near the top, then whole dB, then even dB.
    void faderEntries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Values>("expected");
        QTest::newRow("a half") << "-3.5"
                                << "-3.5"
                                << "-3.5" << Values{-3.5};
        // Between -3.5 and -4.0 the lower one is taken. In the zone of halves the text keeps its
        // decimal, so it reads "-4.0".
        QTest::newRow("another fraction") << "-3.7"
                                          << "-3.7"
                                          << "-4.0" << Values{-4};
        QTest::newRow("whole zone") << "-15."
                                    << "-15."
                                    << "-15" << Values{-15};
        // -21 lies between the grid values -20 and -22 and goes to the lower one.
        QTest::newRow("odd in the even zone") << "-21"
                                              << "-21"
                                              << "-22" << Values{-22};
        QTest::newRow("below the bottom") << "-95"
                                          << "-95"
                                          << "-30" << Values{-30};
        QTest::newRow("above the top") << "14"
                                       << "14"
                                       << "0" << Values{0};
    }

    void faderEntries() {
        QFETCH(QString, typed);
        VSliderS1M2 fader;
        // Starts off 0, so that the row held to the top, 0, is a change and gets reported.
        fader.setValue(-1);
        Reported reported(fader);
        type(fader, typed);
        QTEST(fader.text(), "kept");
        QTest::keyClick(editorOf(fader), Qt::Key_Return);
        QTEST(fader.text(), "shown");
        QTEST(reported.take(), "expected");
    }

    void faderTakesAnyValueSilently_data() {
        QTest::addColumn<float>("given");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        // With the range set in the test, halves reach from 9 to 0, whole dB from 0 to -40 and
        // even dB from -40 to -60.
        QTest::newRow("a half") << 2.5F << 2.5F << "+2.5";
        QTest::newRow("a fraction in the whole zone") << -3.2F << -4.0F << "-4";
        QTest::newRow("a fraction in the even zone") << -41.5F << -42.0F << "-42";
        // Too small to matter on the grid, it becomes a plain 0, with neither sign nor decimal.
        QTest::newRow("tiny") << 1e-7F << 0.0F << "0";
        QTest::newRow("below the bottom") << -95.0F << -60.0F << "-60";
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 9.0F << "+9.0";
        // Not a number has no place in the range, so the value set just before it, -6, stays.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << -6.0F << "-6";
    }

    void faderTakesAnyValueSilently() {
        QFETCH(float, given);
        VSliderS1M2 fader;
        Reported reported(fader);
        // The -6 comes first so that a refused value leaves something other than the initial 0 to
        // be recognised by.
        fader.setRange(9, 0, -40, -60).setValue(-6).setValue(given);
        QTEST(fader.value(), "value");
        QTEST(fader.text(), "shown");
        QCOMPARE(reported.take(), Values{});
    }

    void faderRangeMovesOnlyAHandleThatItLeavesOut() {
        VSliderS1M2 fader;
        Reported reported(fader);
        QCOMPARE(fader.setRange(9, -10, -52, -90).value(), 0);
        QCOMPARE(fader.text(), "0");
        // Equal neighbours leave the zones of halves and of even dB empty, so the whole range from
        // 0 to -60 has whole dB. -80 is below it and moves to -60.
        QCOMPARE(fader.setValue(-80).setRange(0, 0, -60, -60).value(), -60);
        QCOMPARE(fader.text(), "-60");
        QCOMPARE(reported.take(), Values{});
    }

    void faderSteps() {
        VSliderS1M2 fader;
        Reported reported(fader);
        QSlider* slider = sliderOf(fader);

        // The fader starts at its top, 0, so this step has nowhere to go and reports nothing.
        QTest::keyClick(slider, Qt::Key_Up);
        fader.setValue(-10);
        Gestures::notches(slider, 1);
        Gestures::notches(slider, -2);
        // At -10 two zones meet: a notch up is half a dB, to -9.5, and the two notches down go
        // back to -10 and then a whole dB to -11.
        QCOMPARE(reported.take(), (Values{-9.5, -10, -11}));

        fader.setValue(-19);
        Gestures::wheel(slider, {0, -360});
        QTest::keyClick(slider, Qt::Key_Left);
        // The default is held to the range as well, so the double click goes to -30. The Down key
        // after it is at the bottom and adds no report.
        fader.setDefault(-95);
        QTest::mouseDClick(slider, Qt::LeftButton);
        QTest::keyClick(slider, Qt::Key_Down);
        QCOMPARE(reported.take(), (Values{-22, -24, -30}));
    }

    void faderDragReportsGridValuesOnly() {
        VSliderS1M2 fader;
        fader.resize(40, 300);
        fader.setValue(-20).show();
        Reported reported(fader);

        QSlider* slider = sliderOf(fader);
        // -20 is two thirds of the way from 0 to -30, so the press lands on the handle and does
        // not move it by itself.
        QPoint pointer(slider->width() / 2, slider->height() * 2 / 3 - 4);
        QTest::mousePress(slider, Qt::LeftButton, {}, pointer);
        while (++pointer.ry() < slider->height()) {
            // Built by hand so that the move carries the held left button. A move has no button of
            // its own, hence NoButton before it.
            QMouseEvent move(QEvent::MouseMove, pointer, pointer, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, pointer);
        // The pointer goes down pixel by pixel, many of them to one grid value, yet each grid
        // value is reported once.
        QCOMPARE(reported.take(), (Values{-22, -24, -26, -28, -30}));
    }

    void faderLeftBetweenGridValues() {
        VSliderS1M2 fader;
        fader.setRange(0, 0, -60, -60).setValue(-5);
        Reported reported(fader);

        // In half dB, -11 is -5.5, which lies between the grid values -5 and -6. The fader must go
        // on standing at -5: the empty entry shows it again, and one notch up leads to -4.
        sliderOf(fader)->setValue(-11);
        Gestures::enter(editorOf(fader), "");
        QCOMPARE(fader.text(), "-5");
        Gestures::notches(sliderOf(fader), 1);
        QCOMPARE(reported.take(), Values{-4});
    }

    void leavingAnEditorCompletesIt() {
        VSliderS1M2 fader;
        Reported reported(fader);
        focusEditor(fader);
        // The text still ends in a point, so it is the loss of focus that completes the entry and
        // reports -4.
        type(fader, "-4.");
        editorOf(fader)->clearFocus();
        QCOMPARE(reported.take(), Values{-4});

        HSliderS1M1 pan;
        focusEditor(pan);
        type(pan, "");
        editorOf(pan)->clearFocus();
        // The emptied editor shows the unchanged centre again.
        QCOMPARE(pan.text(), "C");
    }

    void deletionDiscardsAnUnconfirmedEntry() {
        // Takes the control over, so that reset() deletes it while its editor still has the focus
        // and an open entry. If the deletion completed the entry as a loss of focus does, a report
        // would arrive here.
        const auto deleteWhileTyping = [](std::unique_ptr<ValueControl> control, const QString& text) {
            Reported reported(*control);
            focusEditor(*control);
            type(*control, text);
            control.reset();
            QCOMPARE(reported.take(), Values{});
        };
        deleteWhileTyping(std::make_unique<VSliderS1M1>(), "-4");
        deleteWhileTyping(std::make_unique<VSliderS1M2>(), "-4.");
        deleteWhileTyping(std::make_unique<HSliderS1M1>(), "L4");
    }

    void panSetterEmitsOnRequest() {
        HSliderS1M1 pan;
        Reported reported(pan);
        QCOMPARE(pan.setValue(150, false).text(), "R50");
        // The second argument asks for a report, but 150 is already set, so none is sent. The step
        // to 1 is a change, made silently.
        QCOMPARE(pan.setValue(150, true).setValue(1, false).text(), "L99");
        QCOMPARE(pan.setValue(250, true).text(), "R");
        // The ends may come in either order. The value 200 falls outside and moves to 100, and
        // here that is reported.
        QCOMPARE(pan.setRange(100, 0).value(), 100);
        QCOMPARE(reported.take(), (Values{200, 100}));
    }

    void panEntries() {
        HSliderS1M1 pan;
        Reported reported(pan);
        for (const char* typed : {"R12", "L", "C", "C", "L100", "R0", "L101", ""})
            Gestures::enter(editorOf(pan), typed);
        // A lone L or R means the far end, and C the centre. The second C and the empty entry
        // change nothing, and L101 is held to the left end, 0.
        QCOMPARE(reported.take(), (Values{112, 0, 100, 0, 100, 0}));
    }

    void panMouse() {
        HSliderS1M1 pan;
        showPan(pan);
        Reported reported(pan);

        Gestures::drag(&pan, {108, 10}, {128, 10});
        // The press at 108 is on the handle, whose middle is at 105, so it reports nothing by
        // itself. The drag of 20 pixels then gives 10.
        QCOMPARE(reported.take(), Values{110});
        Gestures::drag(&pan, {55, 10}, {35, 10});
        // Here the press is beside the handle: it first jumps to 50, and the drag goes on from
        // there to 40.
        QCOMPARE(reported.take(), (Values{50, 40}));

        for (const QPoint point : {QPoint(11, 10), QPoint(199, 10), QPoint(105, 22)})
            QTest::mouseClick(&pan, Qt::LeftButton, {}, point);
        // A right press at this point would report 50 if it counted as a left one does.
        QTest::mouseClick(&pan, Qt::RightButton, {}, {55, 10});
        Gestures::doubleClick(&pan);
        // By the groove alone x = 11 and x = 199 would be 6 and 194, but presses so near the ends
        // go to 0 and 200.
        QCOMPARE(reported.take(), (Values{0, 200, 100}));
    }

    void panWheelAndKeys() {
        HSliderS1M1 pan;
        Reported reported(pan);
        QVERIFY(Gestures::wheel(&pan, {0, 360}));
        Gestures::wheel(&pan, {120, 0});
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Home, Qt::Key_Down, Qt::Key_Right})
            QTest::keyClick(&pan, key);
        // A wheel event is one step however far it turns, so 360 upwards goes from 100 to 99. Up
        // and Left lower the value, Down and Right raise it, and Home does nothing.
        QCOMPARE(reported.take(), (Values{99, 100, 99, 98, 99, 100}));
    }

    // "single" is reached from the default, where the double click has left the handle: 5 dB below
    // 0, or the pan value under x = 55.
    void doubleClickBesideTheHandleSendsTheDefaultAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("single");
        QTest::addColumn<float>("standard");
        QTest::newRow("fader") << "fader" << -5.0F << 0.0F;
        QTest::newRow("integer slider") << "integer" << -5.0F << 0.0F;
        QTest::newRow("pan slider") << "pan" << 50.0F << 100.0F;
    }

    void doubleClickBesideTheHandleSendsTheDefaultAlone() {
        QFETCH(QString, kind);
        QFETCH(float, single);
        QFETCH(float, standard);
        const Beside beside = besideHandle(kind);
        Reported reported(*beside.control);

        Gestures::doubleClick(beside.target, beside.point);
        waitOutDoubleClick();
        // A press that acted at once would put its own value in front of the default in this list.
        QCOMPARE(reported.take(), Values{standard});

        // A single press moves the handle once no double click can follow.
        QTest::mouseClick(beside.target, Qt::LeftButton, {}, beside.point);
        QCOMPARE(reported.take(), Values{});
        waitOutDoubleClick();
        QCOMPARE(reported.take(), Values{single});
    }
};

// The class has Q_OBJECT inside a source file, so its generated moc code has to be included at the
// end, after the class is declared.
QCC_TEST_MAIN(SlidersTest)
#include "tst_Sliders.moc"
