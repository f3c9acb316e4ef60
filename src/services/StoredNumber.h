#pragma once

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

/// Numbers out of files that anyone may have edited. What is missing, not a number or not finite reads as the
/// fallback, and every result lies within the bounds.
namespace StoredNumber {

inline double toDouble(const QVariant& stored, double minimum, double maximum, double fallback = 0) {
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    return std::clamp(isNumber && std::isfinite(number) ? number : fallback, minimum, maximum);
}

inline int toInt(const QVariant& stored, int minimum = std::numeric_limits<int>::min(),
                 int maximum = std::numeric_limits<int>::max(), int fallback = 0) {
    return static_cast<int>(std::lround(toDouble(stored, minimum, maximum, fallback)));
}

/// Whether a stored value is a text that no control can read as a number. Such a value leaves its control as it
/// stands, and nothing is sent for it: at a start the control then takes what the device reports. A missing value is
/// not such a text.
inline bool isNoNumber(const QVariant& stored) {
    bool isNumber = !stored.isValid();
    const double number = isNumber ? 0 : stored.toDouble(&isNumber);
    return !isNumber || !std::isfinite(number);
}

/// For a control of whole units (dB, milliseconds, per cent, a size): a fraction reads as the whole number below it,
/// which is never the louder, held to the bounds. A text that is no finite number reads as `kept`, the value that the
/// control already has, and a missing value as 0. The bounds are whole numbers.
inline double toWhole(const QVariant& stored, double minimum, double maximum, double kept) {
    const double number = stored.isValid() ? stored.toDouble() : 0;
    return std::clamp(isNoNumber(stored) ? kept : std::floor(number), minimum, maximum);
}

} // namespace StoredNumber
