#pragma once

#include <QRegularExpression>
#include <QStringView>
#include <QValidator>

#include <optional>

/// The shape of a typed number: a sign where `sign`, up to one whole digit more than the larger end of the range has,
/// and up to `decimals` places after the decimal mark, "." or ",", which may come first (".5"). It limits the digits,
/// not the value: 99 and 120 have the shape of a number from -12 to 12, and the control holds them to its range once
/// the edit is finished.
QRegularExpression makeDecimalRegex(int decimals, bool sign, float minimum, float maximum);

/// What a user may type into the editor of a number, and the number that it reads as. Every editor of a number takes
/// its text through here, with "." or "," as the decimal mark whatever the locale: "-7.5" and "-7,5" are -7.5, never
/// -75. A control then holds the number as it holds any value, to its range and to the steps that it shows.
class NumberEntry : public QValidator {
    Q_OBJECT
public:
    /// A sign, whole digits, and a fraction after the decimal mark, as typed: "-7.5", "+3", "-4.", "0,25". White
    /// space around it is no part of it. No number for anything else: "", "-", "∞", "1e3", "nan", "1 000", "1.2.3".
    static std::optional<double> read(QStringView typed);
    /// The same, of which a fraction finer than `decimals` places goes to the step below, which is never the louder:
    /// "-7.5" is -8 at no places and "-3.25" is -3.3 at one.
    static std::optional<double> read(QStringView typed, int decimals);

    /// The pattern of such a number in a regular expression, without anchors.
    static QString pattern();

    /// Takes every number of as many whole digits as the range's larger end has, with a fraction: the
    /// control holds what is typed to its range when the edit is finished, so that "-95" on a fader whose bottom is -90
    /// goes to the bottom, where refusing the "5" would leave -9. An empty text and a lone sign are taken, as a way to
    /// leave the value as it stands; so are "-∞" and "+∞" where `takesInfinities`.
    NumberEntry(double minimum, double maximum, bool takesInfinities, QObject* parent = nullptr);

    State validate(QString& text, int& position) const override;

    /// The one editor validator for a range, as a window has dozens of equal editors.
    static const NumberEntry* shared(double minimum, double maximum, bool takesInfinities);

private:
    QRegularExpression mShape;
    bool mTakesInfinities;
};
