#pragma once

#include "Stereo.h"

class GainMeter;
class VolumeMeterS1M3;

/// The meters of a fader strip: one on each side of the fader and, on a strip that can be unlinked, a joint one
/// that stands between the two faders instead.
struct StereoMeters {
    Stereo::PerChannel<GainMeter*> sides{};
    VolumeMeterS1M3* joint = nullptr;

    // The level is in tenths of a dB, the gain behind it in whole dB.
    void showOnSide(Stereo::Channel channel, int level, int gain) const;
    void showOnJoint(Stereo::Channel channel, int level, int gain) const;

    // These act on both kinds: the bars go at once, or fall away.
    void clear(Stereo::Channel channel) const;
    void slip(Stereo::Channel channel) const;
};
