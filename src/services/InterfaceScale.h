#pragma once

#include <QtMath>

#include <array>

/// The steps of the settings' scale list, as the factors by which the windows multiply their sizes. The list names
/// each by the per cent that is 25 below a hundred times the factor: 1 is 75 %, 2.25 is 200 %.
namespace InterfaceScale {

inline constexpr std::array<double, 6> steps{1, 1.25, 1.5, 1.75, 2, 2.25};

inline int percentOf(double factor) {
    return qRound(factor * 100) - 25;
}

} // namespace InterfaceScale
