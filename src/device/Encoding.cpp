#include "Encoding.h"

#include "USBAudioAPI.h"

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

Result nearestInteger(double number) {
    const double nearest = std::round(number);
    if (nearest < std::numeric_limits<qint32>::min() || nearest > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(nearest);
}

} // namespace

Result integer(const QString& text) {
    return text.toInt();
}

Result flag(const QString& text) {
    return text.toInt() != 0;
}

Result inverseFlag(const QString& text) {
    return text.toInt() == 0;
}

Result filterType(const QString& text) {
    return nearestInteger(text.toInt() + 1.0);
}

Result rounded(const QString& text) {
    return scaled(1)(text);
}

Function scaled(int factor) {
    return [factor](const QString& text) -> Result {
        const auto number = real(text);
        return number ? nearestInteger(*number * factor) : std::nullopt;
    };
}

Result linearGain(const QString& text) {
    const auto dB = real(text);
    return dB ? nearestInteger(static_cast<double>(USBAudioAPI::LogToGain(*dB, silenceDb))) : std::nullopt;
}

Function volumeStep(float (*volumeToGain)(int)) {
    return [volumeToGain](const QString& text) -> Result {
        const auto dB = real(text);
        if (!dB)
            return std::nullopt;
        int step = 0;
        while (step<topVolumeStep&& * dB>(volumeToGain(step) + volumeToGain(step + 1)) / 2)
            ++step;
        return step;
    };
}

Result trigger(const QString&) {
    return 1;
}

Function words(const QHash<QString, qint32>& numbers, Result otherwise) {
    return [numbers, otherwise](const QString& text) { return numbers.contains(text) ? numbers[text] : otherwise; };
}

Result audioSource(const QString& text) {
    // The numbers are assumed.
    static const Function sources = words({{"Mix A", 1},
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
    return sources(text);
}

Result operatingMode(const QString& text) {
    static const Function modes = words({{"Mobile mode", 1}, {"Live streaming mode", 2}, {"Pro audio mode", 3}}, 0);
    return modes(text);
}

Result brightness(const QString& text) {
    static const Function levels = words({{"Dim", 0}, {"Normal", 1}, {"Bright", 2}}, 0);
    return levels(text);
}

} // namespace Encoding
