#pragma once

#include "BandFrames.h"
#include "EqualizerWindow.h"
#include "FrameRouter.h"

class DuckingWindow;
class DynamicsWindow;

// The frames that the pop-ups of every model show, whatever the page.

/// An equaliser's switch, which also lights the EQ button of these strips.
template <typename... Strips>
void routeEqualizerSwitch(FrameRouter& frames, int id, EqualizerBase& equalizer, Strips&... strips) {
    frames.on(id, [&equalizer, &strips...](bool on) {
        equalizer.setStateSwitch(on, false);
        (strips.setValueEQ(on), ...);
    });
}

struct HeadphoneEqualizerFrames {
    struct Sides {
        int left;
        int right;
    };

    int firstBand;
    int switchedOn;
    int inputGain;
    Sides inputLevels;
    Sides outputLevels;
};

/// All of the headphone equaliser but its output gain, which each model reports in a unit of its own. What leaves the
/// equaliser is also what the strip shows after its fader.
template <typename Strip>
void routeHeadphoneEqualizerFrames(FrameRouter& frames, const HeadphoneEqualizerFrames& ids, EqualizerWindow& equalizer,
                                   Strip& strip) {
    routeBands(frames, ids.firstBand, equalizer);
    routeEqualizerSwitch(frames, ids.switchedOn, equalizer, strip);
    frames.on(ids.inputGain, [&equalizer](float gain) { equalizer.setGainInputLeft(gain); });
    frames.on(ids.inputLevels.left, [&equalizer](int level) { equalizer.setVolumeMeterInputLeft(level); });
    frames.on(ids.inputLevels.right, [&equalizer](int level) { equalizer.setVolumeMeterInputRight(level); });
    frames.on(ids.outputLevels.left, [&equalizer, &strip](int level) {
        equalizer.setVolumeMeterOutputLeft(level);
        strip.setVolumeMeterLeftGained(level);
    });
    frames.on(ids.outputLevels.right, [&equalizer, &strip](int level) {
        equalizer.setVolumeMeterOutputRight(level);
        strip.setVolumeMeterRightGained(level);
    });
}

/// The levels of the two microphones, to the ducking pop-up and to the input side of their equalisers.
void routeMicrophoneLevels(FrameRouter& frames, int firstId, int secondId, DuckingWindow& ducking,
                           EqualizerBase& firstEqualizer, EqualizerBase& secondEqualizer);

/// The ids of a dynamics processor. The first is followed by its seven other parameters.
struct DynamicsFrames {
    int bypass;
    int input;
    int reduction;
    int inputPeak;
    int outputPeak;
};

void routeDynamics(FrameRouter& frames, const DynamicsFrames& ids, DynamicsWindow& window);
