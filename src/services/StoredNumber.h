#pragma once

#include "StoredValue.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

/// Numbers out of files that anyone may have edited. What is missing, not a number or not finite reads as the
/// fallback, and every result lies within the bounds.
namespace StoredNumber {

inline double toDouble(const QVariant& stored, double minimum, double maximum, double fallback = 0) {
    return std::clamp(StoredValue::number(stored).value_or(fallback), minimum, maximum);
}

inline int toInt(const QVariant& stored, int minimum = std::numeric_limits<int>::min(),
                 int maximum = std::numeric_limits<int>::max(), int fallback = 0) {
    return static_cast<int>(std::lround(toDouble(stored, minimum, maximum, fallback)));
}

/// Whether a stored value is one that no control can read as a number, a damaged one too. Such a value leaves its
/// control as it stands, and nothing is sent for it: at a start the control then takes what the device reports. A
/// missing value (none) is not such a value.
inline bool isNoNumber(const std::optional<QVariant>& stored) {
    return stored && !StoredValue::number(*stored);
}

/// For a control of whole units (dB, milliseconds, per cent, a size): a fraction reads as the whole number below it,
/// which is never the louder, held to the bounds. A text that is no finite number reads as `kept`, the value that the
/// control already has, and a missing value (none) as 0. The bounds are whole numbers.
inline double toWhole(const std::optional<QVariant>& stored, double minimum, double maximum, double kept) {
    if (!stored)
        return std::clamp(0.0, minimum, maximum);
    const std::optional<double> number = StoredValue::number(*stored);
    return std::clamp(number ? std::floor(*number) : kept, minimum, maximum);
}

} // namespace StoredNumber
