#include "SteppedGainScale.h"

#include <algorithm>
#include <cmath>

namespace {

/// A breakpoint belongs to the zone that the step leads into, so that both directions walk the same grid.
float stepFrom(const SteppedGainScale& scale, float value, bool upwards) {
    const auto isAbove = [=](int breakpoint) { return upwards ? value >= breakpoint : value > breakpoint; };
    if (isAbove(scale.upper))
        return SteppedGainScale::finestStep;
    if (isAbove(scale.lower))
        return 1;
    return isAbove(scale.bottom) ? 2 : 0;
}

} // namespace

float SteppedGainScale::clamped(float value) const {
    return std::max<float>(bottom, std::min<float>(value, top));
}

bool SteppedGainScale::isOnGrid(float value) const {
    return value >= upper || std::fmod(value, value >= lower ? 1.0F : 2.0F) == 0;
}

float SteppedGainScale::below(float value) const {
    value = clamped(value);
    const float step = value >= upper ? finestStep : value >= lower ? 1.0F : 2.0F;
    // The tolerance keeps a value that float arithmetic left a hair below a grid value on it.
    constexpr float tolerance = 1e-4F;
    return std::max<float>(bottom, std::floor(value / step + tolerance) * step);
}

float SteppedGainScale::walk(float value, int count) const {
    const bool upwards = count > 0;
    for (int left = std::abs(count); left > 0; --left)
        value += (upwards ? 1 : -1) * stepFrom(*this, value, upwards);
    return clamped(value);
}

float SteppedGainScale::leap(float value, int count) const {
    return clamped(value + count * stepFrom(*this, value, count > 0));
}

QString SteppedGainScale::text(float value) const {
    const bool isFine = value > upper;
    const QString number = QString::number(value, 'f', isFine ? 1 : 0);
    return isFine && value > 0 ? '+' + number : number;
}
