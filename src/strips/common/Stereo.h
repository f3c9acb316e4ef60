/*
 * Names the two stereo sides and the array indexed by them: LeftChannel is element 0, RightChannel
 * element 1.
 */
#pragma once

#include <array>

namespace Stereo {

enum Channel { LeftChannel, RightChannel };

template <typename Value>
using PerChannel = std::array<Value, 2>;

constexpr PerChannel<Channel> channels{LeftChannel, RightChannel};

} // namespace Stereo
