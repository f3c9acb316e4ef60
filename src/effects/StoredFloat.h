#pragma once

#include "WorkspaceObserver.h"

#include <limits>

/// A stored number at the precision of the dials, whatever its size. What is not a finite number reads as 0.
inline float storedFloat(const WorkspaceObserver& group, QAnyStringView key) {
    constexpr double largest = std::numeric_limits<float>::max();
    return float(group.storedDouble(key, -largest, largest));
}
