#include "NumberEntry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

/// The parts of a typed number.
struct Typed {
    bool isNegative = false;
    QString whole;
    bool hasMark = false;
    QString fraction;

    bool hasDigits() const { return !whole.isEmpty() || !fraction.isEmpty(); }
};

std::optional<Typed> partsOf(QStringView typed) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(NumberEntry::pattern()));
    const QRegularExpressionMatch match = number.match(typed.toString());
    if (!match.hasMatch())
        return std::nullopt;
    return Typed{.isNegative = match.capturedView(1) == u"-",
                 .whole = match.captured(2),
                 .hasMark = match.hasCaptured(3),
                 .fraction = match.captured(4)};
}

double valueOf(const QString& digits) {
    return digits.isEmpty() ? 0 : digits.toDouble();
}

/// The signed number of a magnitude; never -0, which some controls would show as "-0".
double signedOf(bool isNegative, double magnitude) {
    return isNegative && magnitude != 0 ? -magnitude : magnitude;
}

/// More places than anybody types, as a regular expression counts no further than 65535.
constexpr int anyPlaces = 64;

bool isLoneSign(QStringView text) {
    return text == u"-" || text == u"+";
}

} // namespace

std::optional<double> NumberEntry::read(QStringView typed) {
    const std::optional<Typed> parts = partsOf(typed.trimmed());
    if (!parts || !parts->hasDigits())
        return std::nullopt;
    const QString exact = (parts->whole.isEmpty() ? QStringLiteral("0") : parts->whole) + '.' + parts->fraction + '0';
    return signedOf(parts->isNegative, exact.toDouble());
}

std::optional<double> NumberEntry::read(QStringView typed, int decimals) {
    const std::optional<Typed> parts = partsOf(typed.trimmed());
    if (!parts || !parts->hasDigits())
        return std::nullopt;
    decimals = std::max(decimals, 0);
    // Counted in steps of the last place kept, so that no binary fraction decides which step lies below.
    const QString kept = parts->fraction.left(decimals).leftJustified(decimals, '0');
    double steps = valueOf(parts->whole + kept);
    const bool dropsSome = parts->fraction.mid(decimals).contains(QRegularExpression("[1-9]"));
    if (dropsSome && parts->isNegative)
        steps += 1;
    return signedOf(parts->isNegative, steps / std::pow(10.0, decimals));
}

QString NumberEntry::pattern() {
    return QStringLiteral(R"(([-+]?)([0-9]*)(?:([.,])([0-9]*))?)");
}

QRegularExpression makeDecimalRegex(int decimals, bool sign, float minimum, float maximum) {
    // One whole digit more than the larger end has, so that what is left when the next keystroke is refused lies
    // beyond that end and is held to it: "-1000" on a fader whose bottom is -90 stops at "-100", never at "-10".
    const float largest = std::floor(std::max(std::abs(minimum), std::abs(maximum)));
    const QString whole = QString("[0-9]{0,%1}").arg(QString::number(largest, 'f', 0).size() + 1);
    const QString fraction = decimals > 0 ? QString("([.,][0-9]{0,%1})?").arg(decimals) : QString();
    return QRegularExpression(QString("^%1%2%3$").arg(sign ? "[-+]?" : "", whole, fraction));
}

NumberEntry::NumberEntry(double minimum, double maximum, bool takesInfinities, QObject* parent)
    : QValidator(parent), mShape(makeDecimalRegex(anyPlaces, true, float(minimum), float(maximum))),
      mTakesInfinities(takesInfinities) {}

QValidator::State NumberEntry::validate(QString& text, int& /*position*/) const {
    if (text.isEmpty() || isLoneSign(text))
        return Acceptable;
    if (mTakesInfinities && (text == u"-∞" || text == u"+∞"))
        return Acceptable;
    return mShape.match(text).hasMatch() ? Acceptable : Invalid;
}

const NumberEntry* NumberEntry::shared(double minimum, double maximum, bool takesInfinities) {
    static std::map<std::tuple<double, double, bool>, QPointer<NumberEntry>> entries;
    QPointer<NumberEntry>& entry = entries[{minimum, maximum, takesInfinities}];
    if (!entry)
        entry = new NumberEntry(minimum, maximum, takesInfinities, QCoreApplication::instance());
    return entry;
}
