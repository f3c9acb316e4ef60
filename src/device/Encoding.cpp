/*
 * Builds the encoders that turn an attribute's text into a number for a frame. Each pairs a read
 * function with a range, but the check against that range is left to the caller, so `read` may
 * return a number outside it. Real numbers pass real(), which refuses bad text, and those that
 * could outgrow 32 bits also pass fitting(). withEnds() runs the ends of a range through the same
 * reader, so limits and values share one unit.
 */
#include "Encoding.h"

#include "USBAudioAPI.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Encoding {

namespace {

constexpr int topVolumeStep = 99;
constexpr double silenceDb = -90;

std::optional<double> real(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Result fitting(double integral) {
    // Casting a double that qint32 cannot hold is undefined, so the limits are tested first.
    if (integral < std::numeric_limits<qint32>::min() || integral > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(integral);
}

Result nearestInteger(double number) {
    return fitting(std::round(number));
}

/// A range whose ends are those of the value's own unit, encoded as its values are.
Encoder withEnds(std::function<Result(const QString&)> read, double lowest, double highest) {
    // Seventeen digits carry a double through text unchanged. An end that cannot be read counts as
    // 0.
    const auto end = [&read](double value) { return read(QString::number(value, 'g', 17)).value_or(0); };
    const qint32 one = end(lowest);
    const qint32 other = end(highest);
    // The ends are sorted because a negative factor would swap them. `read` is moved only now,
    // since `end` refers to it.
    return {std::move(read), {std::min(one, other), std::max(one, other), Range::Held}};
}

Result wholeNumber(const QString& text) {
    return text.toInt();
}

Result linear(const QString& text) {
    const auto dB = real(text);
    return dB ? nearestInteger(static_cast<double>(USBAudioAPI::LogToGain(*dB, silenceDb))) : std::nullopt;
}

} // namespace

Encoder integer(qint32 lowest, qint32 highest) {
    return {wholeNumber, {lowest, highest, Range::Held}};
}

Encoder choice(qint32 lowest, qint32 highest) {
    return {wholeNumber, {lowest, highest, Range::Refused}};
}

// Any number but 0 gives 1, so "2" is sent as 1, and a text that is no number as 0.
const Encoder flag{[](const QString& text) -> Result { return text.toInt() != 0; }, {0, 1, Range::Refused}};

const Encoder inverseFlag{[](const QString& text) -> Result { return text.toInt() == 0; }, {0, 1, Range::Refused}};

// Adding 1.0 rather than 1 keeps the largest int from overflowing. "4" gives 5, and "5" gives 6,
// which is refused.
const Encoder filterType{[](const QString& text) { return nearestInteger(text.toInt() + 1.0); },
                         {1, 5, Range::Refused}};

Encoder whole(double lowest, double highest) {
    const auto read = [](const QString& text) -> Result {
        const auto number = real(text);
        return number ? fitting(std::floor(*number)) : std::nullopt;
    };
    return withEnds(read, lowest, highest);
}

Encoder rounded(double lowest, double highest) {
    return scaled(1, lowest, highest);
}

// With a factor of 10, "1.25" becomes 12.5 and is sent as 13, since halves are rounded away from
// zero.
Encoder scaled(int factor, double lowest, double highest) {
    const auto read = [factor](const QString& text) -> Result {
        const auto number = real(text);
        return number ? nearestInteger(*number * factor) : std::nullopt;
    };
    return withEnds(read, lowest, highest);
}

Encoder linearGain(double lowestDb, double highestDb) {
    return withEnds(linear, lowestDb, highestDb);
}

Encoder volumeStep(float (*volumeToGain)(int)) {
    const auto read = [volumeToGain](const QString& text) -> Result {
        const auto dB = real(text);
        if (!dB)
            return std::nullopt;
        int step = 0;
        // Climbs while the level is above the midpoint to the next step, so `volumeToGain` must
        // rise with the step. With -60 dB at step 4 and -58 dB at step 5, -59 stays at 4 and -58.5
        // goes on to 5.
        while (step<topVolumeStep&& * dB>(volumeToGain(step) + volumeToGain(step + 1)) / 2)
            ++step;
        return step;
    };
    return {read, {0, topVolumeStep, Range::Held}};
}

const Encoder trigger{[](const QString&) -> Result { return 1; }, {1, 1, Range::Refused}};

Encoder words(const QHash<QString, qint32>& numbers, Result otherwise) {
    QList<qint32> values = numbers.values();
    if (otherwise)
        values.append(*otherwise);
    // There must be at least one number, from the table or from `otherwise`, as both iterators are
    // read below.
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    return {[numbers, otherwise](const QString& text) { return numbers.contains(text) ? numbers[text] : otherwise; },
            {*lowest, *highest, Range::Refused}};
}

// The numbers are assumed.
const Encoder audioSource = words({{"Mix A", 1},
                                   {"Mix B", 2},
                                   {"Mix C", 3},
                                   {"Mix D", 4},
                                   {"Mix E", 5},
                                   {"IN 1", 6},
                                   {"IN 2", 7},
                                   {"IN 1+2", 8},
                                   {"AUX", 9},
                                   {"BT", 10},
                                   {"OTG IN", 11},
                                   {"Playback 1/2", 12},
                                   {"Playback 3/4", 13},
                                   {"Playback 5/6", 14},
                                   {"Playback 7/8", 15},
                                   {"Playback 9/10", 16},
                                   {"FX", 17}});

// A word that is not listed is sent as 0, so the range is 0..3.
const Encoder operatingMode = words({{"Mobile mode", 1}, {"Live streaming mode", 2}, {"Pro audio mode", 3}}, 0);

const Encoder brightness = words({{"Dim", 0}, {"Normal", 1}, {"Bright", 2}}, 0);

} // namespace Encoding
