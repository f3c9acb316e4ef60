/*
 * Checks how typed numbers become values, at three depths: a whole control with its editor, the
 * validator that judges each keystroke, and the function that reads a finished text. A number
 * finer than the control's grid goes to the next lower grid value, and one out of range goes to
 * the nearest end. The first test builds a control by the name of its kind, opens its editor,
 * enters a text and compares what is shown and reported. The other two call NumberEntry directly,
 * without a widget, so a failure there points to the parsing rather than to a control.
 */
#include "DialS1M5.h"
#include "Gestures.h"
#include "HSliderS1M1.h"
#include "HSliderS2M1.h"
#include "NumberEntry.h"
#include "Reported.h"
#include "TestMain.h"
#include "VSliderS1M1.h"
#include "VSliderS1M2.h"

#include <QLineEdit>

#include <cmath>
#include <functional>
#include <memory>

namespace {

/// A control of one kind, as the pages set it up, with the editor that a user types into.
struct Typing {
    // Owned here, while "shown" keeps a plain pointer to the same object. Moving a Typing leaves
    // that object where it is, so the pointer holds until the Typing is destroyed.
    std::unique_ptr<ValueControl> control;
    // Reads the control's text through its concrete type, which the base pointer above no longer
    // knows.
    std::function<QString()> shown;

    // For a dial this is more than a lookup: the right click opens the editor, so the dial must be
    // shown by then. Null means that no visible editor came up.
    QLineEdit* editor() const {
        if (auto* dial = qobject_cast<DialS1M5*>(control.get())) {
            QTest::mouseClick(dial, Qt::RightButton);
            auto* editor = dial->findChild<QLineEdit*>();
            return editor && editor->isVisible() ? editor : nullptr;
        }
        return control->findChild<QLineEdit*>();
    }
};

// Wraps a slider of any type that has a text().
template <typename Slider>
Typing slider(std::unique_ptr<Slider> control) {
    // Fetched before the move empties the unique pointer; the lambda reads the text through it
    // later.
    Slider* slider = control.get();
    return {std::move(control), [slider] { return slider->text(); }};
}

// The number of decimals goes both to the shown text and to the entry: 0 for the whole dial, 1 for
// the one with tenths.
Typing dial(float minimum, float maximum, int decimals) {
    auto control = std::make_unique<DialS1M5>();
    control->setRange(minimum, maximum).showSign(true).setPrecision(decimals).setValue(-1);
    control->setEditable(true).setEditPrecision(decimals);
    control->resize(100, 100);
    DialS1M5* shown = control.get();
    return {std::move(control), [shown] { return shown->text(); }};
}

// Builds the control for a kind; a name that matches nothing above gives the dial with tenths. The
// sliders and the fader start at -20 and the pan slider at its centre, values that none of their
// rows ends on, so that each of those entries is a change.
Typing typing(const QString& kind) {
    if (kind == u"whole dB") {
        auto control = std::make_unique<VSliderS1M1>();
        control->setRange(-90, 12).setValue(-20);
        return slider(std::move(control));
    }
    if (kind == u"lying whole dB") {
        auto control = std::make_unique<HSliderS2M1>();
        control->setRange(-90, 12).setValue(-20);
        return slider(std::move(control));
    }
    if (kind == u"fader") {
        auto control = std::make_unique<VSliderS1M2>();
        // Halves from 12 to -10, whole dB from -10 to -52 and even dB from -52 to -90.
        control->setRange(12, -10, -52, -90).setValue(-20);
        return slider(std::move(control));
    }
    if (kind == u"pan")
        return slider(std::make_unique<HSliderS1M1>());
    return kind == u"whole dial" ? dial(-36, 0, 0) : dial(-12, 12, 1);
}

} // namespace

// The tables hold the cases and the tests the steps, so a new case is just a new row. Each row
// gets a fresh control or entry.
class TypedNumbersTest : public QObject {
    Q_OBJECT

private slots:
    // "typed" goes into the editor, "shown" is the control's text afterwards, and "reported" lists
    // the values sent, in order.
    void everyEditorTakesTheNumberTyped_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Values>("reported");

        // A fraction goes to the whole number below, the quieter one, as a stored fraction does.
        for (const char* kind : {"whole dB", "lying whole dB"}) {
            // addRow() puts the kind into the row's name, so that the same case can be told apart
            // for the two sliders.
            QTest::addRow("%s, a fraction", kind) << kind << "-7.5"
                                                  << "-8" << Values{-8};
            // A comma counts as a decimal point, whatever the locale of the machine, and the text
            // afterwards is the same as for the point.
            QTest::addRow("%s, a decimal comma", kind) << kind << "-7,5"
                                                       << "-8" << Values{-8};
            // -2.5 separates going down from rounding to even or cutting off, which would both
            // give -2.
            QTest::addRow("%s, a small fraction", kind) << kind << "-2.5"
                                                        << "-3" << Values{-3};
            QTest::addRow("%s, half a dB below 0", kind) << kind << "-0.5"
                                                         << "-1" << Values{-1};
            // Down means towards the bottom on this side of 0 as well, so 7.5 becomes 7 and not 8.
            QTest::addRow("%s, a fraction above 0", kind) << kind << "7.5"
                                                          << "+7" << Values{7};
            QTest::addRow("%s, a comma above 0", kind) << kind << "5,5"
                                                       << "+5" << Values{5};
            // The point may stay without digits behind it, and the completed text drops it.
            QTest::addRow("%s, a point and nothing after it", kind) << kind << "-12."
                                                                    << "-12" << Values{-12};
            // Held to the range, never left at what was typed before the last digit.
            QTest::addRow("%s, below the bottom", kind) << kind << "-95"
                                                        << "-90" << Values{-90};
            QTest::addRow("%s, above the top", kind) << kind << "99"
                                                     << "+12" << Values{12};
            // Digits beyond what the range's end has are still beyond it, never a tenth of what was asked for.
            QTest::addRow("%s, far below the bottom", kind) << kind << "-100"
                                                            << "-90" << Values{-90};
            // A missing whole part counts as 0, so this is -0.5 and goes down to -1.
            QTest::addRow("%s, a fraction with no whole digits", kind) << kind << "-.5"
                                                                       << "-1" << Values{-1};
        }
        // A half is a grid value between 12 and -10, so it stays as typed.
        QTest::newRow("fader, a half") << "fader"
                                       << "-7.5"
                                       << "-7.5" << Values{-7.5};
        QTest::newRow("fader, a half with a comma") << "fader"
                                                    << "-7,5"
                                                    << "-7.5" << Values{-7.5};
        QTest::newRow("fader, between halves") << "fader"
                                               << "-3.7"
                                               << "-4.0" << Values{-4};
        // -15.5 is below -10, where the grid has whole dB only, and goes down to -16.
        QTest::newRow("fader, a half where whole dB are") << "fader"
                                                          << "-15.5"
                                                          << "-16" << Values{-16};
        // Below -52 the grid has even values only: -60.5 lies between -60 and -62, and the lower
        // one is taken.
        QTest::newRow("fader, a half where even dB are") << "fader"
                                                         << "-60.5"
                                                         << "-62" << Values{-62};
        // Four whole digits are more than the editor takes for an end of two, but what stays in it
        // is still below -90 and is held to that.
        QTest::newRow("fader, far below the bottom") << "fader"
                                                     << "-1000"
                                                     << "-90" << Values{-90};
        // Sign, comma and a missing whole part together: the text is completed to "-0.5", its
        // whole digit and point included.
        QTest::newRow("fader, a half with no whole digits") << "fader"
                                                            << "-,5"
                                                            << "-0.5" << Values{-0.5};
        QTest::newRow("fader, half a dB below 0") << "fader"
                                                  << "-0.5"
                                                  << "-0.5" << Values{-0.5};
        // With no decimals the dial follows the same rule as the whole dB sliders.
        QTest::newRow("whole dial, a fraction") << "whole dial"
                                                << "-7.5"
                                                << "-8" << Values{-8};
        QTest::newRow("whole dial, a decimal comma") << "whole dial"
                                                     << "-7,5"
                                                     << "-8" << Values{-8};
        QTest::newRow("whole dial, half a dB below 0") << "whole dial"
                                                       << "-0.5"
                                                       << "-1" << Values{-1};
        QTest::newRow("whole dial, below the bottom") << "whole dial"
                                                      << "-37"
                                                      << "-36" << Values{-36};
        // The typed number keeps all its digits until it is held to the range. Dropping the last
        // one would give -10, which is a valid value but a wrong one.
        QTest::newRow("whole dial, far below the bottom") << "whole dial"
                                                          << "-100"
                                                          << "-36" << Values{-36};
        QTest::newRow("tenths dial, a tenth with no whole digits") << "tenths dial"
                                                                   << "-.5"
                                                                   << "-0.5" << Values{-0.5};
        // The end of the range is shown with a sign and its decimal, like other values of this
        // dial.
        QTest::newRow("tenths dial, above the top") << "tenths dial"
                                                    << "99"
                                                    << "+12.0" << Values{12};
        QTest::newRow("tenths dial, a tenth") << "tenths dial"
                                              << "-7,5"
                                              << "-7.5" << Values{-7.5};
        // The rule works on tenths here: -3.25 lies between -3.3 and -3.2 and goes to the lower
        // one.
        QTest::newRow("tenths dial, finer than a tenth") << "tenths dial"
                                                         << "-3.25"
                                                         << "-3.3" << Values{-3.3F};
        // Above 0 the lower neighbour of 2.45 is 2.4, the one nearer to 0.
        QTest::newRow("tenths dial, finer above 0") << "tenths dial"
                                                    << "2,45"
                                                    << "+2.4" << Values{2.4F};
        // The value goes down, not the distance: L5.5 is 100 - 5.5 = 94.5, which becomes 94 and
        // reads L6.
        QTest::newRow("pan, a fraction to the left") << "pan"
                                                     << "L5.5"
                                                     << "L6" << Values{94};
        // On this side going down shortens the distance: 105.5 becomes 105 and reads R5.
        QTest::newRow("pan, a comma to the right") << "pan"
                                                   << "R5,5"
                                                   << "R5" << Values{105};
        // 99.5 goes down to 99, so that even half a step to the left leaves the centre.
        QTest::newRow("pan, a fraction with no whole digits") << "pan"
                                                              << "L.5"
                                                              << "L1" << Values{99};
        QTest::newRow("pan, a whole distance") << "pan"
                                               << "L50"
                                               << "L50" << Values{50};
    }

    void everyEditorTakesTheNumberTyped() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        // Held for the whole test, because the editor and the text function both reach into the
        // control that it owns.
        const Typing control = typing(kind);
        control.control->show();
        QVERIFY(QTest::qWaitForWindowActive(control.control.get()));
        // Attached after the set-up, so that the starting value is not among the reports.
        Reported reported(*control.control);
        QLineEdit* editor = control.editor();
        // Stops here if a dial did not open its editor, before the null pointer is used.
        QVERIFY(editor);
        Gestures::enter(editor, typed);
        QTEST(control.shown(), "shown");
        QTEST(reported.take(), "reported");
    }

    // Each row gives a range, a text as it may stand in the editor, and the validator's verdict on
    // it.
    void whatAnEditorTakes_data() {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QValidator::State>("state");
        using State = QValidator::State;
        QTest::newRow("a fraction") << -50.0 << 50.0 << "-7.5" << State::Acceptable;
        QTest::newRow("a decimal comma") << -50.0 << 50.0 << "-7,5" << State::Acceptable;
        // QLineEdit finishes an entry on Return only if its validator finds the text acceptable.
        // An intermediate verdict would leave "-4." impossible to confirm.
        QTest::newRow("a point that waits for its digits") << -50.0 << 50.0 << "-4." << State::Acceptable;
        // Acceptable for the same reason: the user can empty the editor and press Return, and the
        // control then keeps its value.
        QTest::newRow("nothing, to leave the value") << -50.0 << 50.0 << "" << State::Acceptable;
        QTest::newRow("a lone sign, to leave the value") << -50.0 << 50.0 << "-" << State::Acceptable;
        // The control holds a number to its range once the edit ends, so that a keystroke is never refused for
        // leading out of it: refusing the "5" of "-95" on a fader whose bottom is -90 would send -9.
        QTest::newRow("below the range") << 20.0 << 22000.0 << "5" << State::Acceptable;
        QTest::newRow("a fraction below the range") << 0.1 << 15.0 << "0." << State::Acceptable;
        QTest::newRow("beyond the range") << -50.0 << 50.0 << "-51" << State::Acceptable;
        QTest::newRow("a fraction beyond the end") << -50.0 << 50.0 << "50.5" << State::Acceptable;
        // The sign is taken even though no number in the range has one; the finished -5 would be
        // held to 0.
        QTest::newRow("a sign that the range lacks") << 0.0 << 100.0 << "-5" << State::Acceptable;
        // One whole digit more than the range's end has, so that the keystroke refused after it leaves a number
        // beyond that end, which is held to it: refusing the last "0" of "-1000" leaves "-100", never "-10".
        QTest::newRow("a whole digit more than the range has") << -50.0 << 50.0 << "-500" << State::Acceptable;
        // The end, 50, has two whole digits, so three are taken and the fourth is refused.
        QTest::newRow("two whole digits more than the range has") << -50.0 << 50.0 << "-5000" << State::Invalid;
        QTest::newRow("a point before any digit") << -50.0 << 50.0 << ".5" << State::Acceptable;
        QTest::newRow("a sign and a point before any digit") << -50.0 << 50.0 << "-,5" << State::Acceptable;
        QTest::newRow("two decimal marks") << -50.0 << 50.0 << "1.2.3" << State::Invalid;
        // Some number parsers would read this as 10. Here only digits, a sign and one decimal mark
        // make a number.
        QTest::newRow("an exponent") << -50.0 << 50.0 << "1e1" << State::Invalid;
        QTest::newRow("a word") << -50.0 << 50.0 << "nan" << State::Invalid;
        // The entry is built without infinity in this test, so the sign that other controls accept
        // is refused.
        QTest::newRow("infinity, where the control names none") << -50.0 << 50.0 << "-∞" << State::Invalid;
    }

    void whatAnEditorTakes() {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, typed);
        // The last argument says whether infinity may be typed.
        const NumberEntry entry(minimum, maximum, false);
        // validate() takes both the text and the cursor position by reference, so they have to be
        // variables. The cursor stands at the end, as it does after typing.
        int position = int(typed.size());
        QTEST(entry.validate(typed, position), "state");
    }

    void whatATypedTextReadsAs_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("number");
        // Stands for "no number" in a column of plain doubles; the test turns it into the
        // expectation of an empty optional.
        const double none = std::nan("");
        QTest::newRow("a fraction, to the whole number below") << "-7.5" << 0 << -8.0;
        QTest::newRow("a fraction above 0") << "7.5" << 0 << 7.0;
        QTest::newRow("half below 0") << "-0.5" << 0 << -1.0;
        // The result is a plain 0, and the test checks its sign separately.
        QTest::newRow("a signed zero") << "-0" << 0 << 0.0;
        QTest::newRow("finer than a tenth") << "-3.25" << 1 << -3.3;
        // The extra zeros do not make the number finer than a tenth, so it must not slip down to
        // -3.3.
        QTest::newRow("zeros beyond the tenths") << "-3.200" << 1 << -3.2;
        // Surrounding spaces are ignored, and so is the point that has no digits after it.
        QTest::newRow("white space around it") << " -4. " << 0 << -4.0;
        QTest::newRow("no whole digits") << ",5" << 1 << 0.5;
        QTest::newRow("an exponent") << "1e3" << 0 << none;
        QTest::newRow("nothing") << "" << 0 << none;
        QTest::newRow("a lone sign") << "-" << 0 << none;
        // A mark alone has no digit on either side, unlike ",5" and "-4.", which have one and can
        // be read.
        QTest::newRow("a lone mark") << "." << 0 << none;
    }

    void whatATypedTextReadsAs() {
        QFETCH(QString, typed);
        QFETCH(int, decimals);
        QFETCH(double, number);
        const std::optional<double> read = NumberEntry::read(typed, decimals);
        // Covers both directions: a text without a number must give nothing, and a readable one
        // must give a value.
        QCOMPARE(read.has_value(), !std::isnan(number));
        if (read) {
            QCOMPARE(*read, number);
            // Refuses a negative zero, which the comparison above cannot tell from 0 and which
            // could be shown as "-0".
            QVERIFY(!std::signbit(*read) || *read != 0);
        }
    }
};

QCC_TEST_MAIN(TypedNumbersTest)
#include "tst_TypedNumbers.moc"
