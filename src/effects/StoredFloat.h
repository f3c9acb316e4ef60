#pragma once

#include "ValueControl.h"
#include "WorkspaceObserver.h"

#include <limits>

/// A stored number at the precision of the dials, whatever its size. What is not a finite number reads as 0.
inline float storedFloat(const WorkspaceObserver& group, QAnyStringView key) {
    constexpr double largest = std::numeric_limits<float>::max();
    return float(group.storedDouble(key, -largest, largest));
}

/// A stored gain or amount of an effect, from none of it up to what its dial can set.
inline float storedAmount(const WorkspaceObserver& group, QAnyStringView key, const ValueControl& dial) {
    return float(group.storedDouble(key, 0, dial.maximum()));
}
