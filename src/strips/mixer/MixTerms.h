#pragma once

#include "Stereo.h"

#include <array>

/// The arithmetic between a mixer strip's controls and the device's gain matrix.
namespace MixTerms {

constexpr int lowestFader = -90; ///< In dB, and silent.
constexpr int highestFader = 12;

// Both scales start at 0, fully left.
constexpr int panRight = 100;
constexpr int balanceRight = 200;

using namespace Stereo;

/// What a source adds to one mix: its left and right channel into the left bus, then both into the right bus.
/// Each is a linear gain in the device's fixed point, negative when the phase is inverted.
using Terms = std::array<int, 4>;

/// A fader with the buttons that belong to it.
struct Fader {
    int position = 0;
    bool solo = false;
    bool mute = false;
    bool inverted = false;

    int gainDb() const { return mute ? lowestFader : position; }
};

/// The last levels that the device reported for a source, in tenths of a dB.
class SourceLevels {
public:
    /// Returns false, and keeps the level before, for what lies above a clip and so is no level.
    bool take(Channel channel, int level);

    int level(Channel channel) const { return mLevels[channel]; }
    double dB(Channel channel) const { return mLevels[channel] / 10.0; }

private:
    static constexpr int silence = 10 * lowestFader;

    PerChannel<int> mLevels{silence, silence};
};

// Pans work in single precision and balances in whole numbers, so the two differ in their last digits.
Terms panned(const PerChannel<Fader>& faders, const PerChannel<float>& pans);
Terms balanced(const Fader& fader, const PerChannel<int>& balances);

/// By how many whole dB each bus lies above the source's channel on the same side: what a meter adds to its level.
PerChannel<int> pannedMeterGains(const PerChannel<Fader>& faders, const PerChannel<float>& pans,
                                 const SourceLevels& levels);
PerChannel<int> balancedMeterGains(const Fader& fader, const PerChannel<int>& balances, const SourceLevels& levels);

} // namespace MixTerms
