#pragma once

#include <QtGlobal>

/// What the device's reports do to the strip of a stereo channel, whichever page and kind of field it is on.
/// Nothing that is set here is sent back.
class StereoChannel {
    Q_DISABLE_COPY_MOVE(StereoChannel)

public:
    StereoChannel() = default;
    virtual ~StereoChannel() = default;

    virtual StereoChannel& setValueGAIN(float gain) = 0;
    virtual StereoChannel& setValueMUTE(bool on) = 0;
    virtual StereoChannel& setOverlay(bool shown) = 0;

    // Levels are in tenths of a dB; 1 marks a clip.
    virtual StereoChannel& setVolumeMeterLeft(int level) = 0;
    virtual StereoChannel& setVolumeMeterRight(int level) = 0;
};
