#pragma once

#include "InputStrip.h"

class DialS1M6;
class VolumeMeterS1M2;

/// The strip of a stereo line input: one stepped gain for both channels, under a stereo meter.
class LineStrip : public InputStrip {
    Q_OBJECT

public:
    /// Steps are half a dB from top to upper, one from there to lower, and two down to bottom.
    LineStrip& setGainRange(int top, int upper, int lower, int bottom);

    /// Take a level in tenths of a dB, with 1 for a clip.
    LineStrip& setVolumeMeterLeft(int level);
    LineStrip& setVolumeMeterRight(int level);
    LineStrip& setVolumeMeterLeftClear();
    LineStrip& setVolumeMeterRightClear();
    LineStrip& setVolumeMeterLeftSlip();
    LineStrip& setVolumeMeterRightSlip();

protected:
    /// In hundredths of the strip.
    struct Layout {
        float meterWidth;
        float meterHeight;
        double buttonsTop;
    };

    LineStrip(QWidget* parent, const QString& name, const Layout& layout);

    /// Adds the strip's one group, which has SOLO and MUTE.
    template <typename Group>
    void addFoot() {
        mFoot = addButtons<Group>("widgetPushButtonGroup2");
    }

    void layOutControls(const StripGrid& grid) override;

private:
    Layout mLayout;
    VolumeMeterS1M2* mMeter;
    DialS1M6* mDial;
    ButtonBlock* mFoot = nullptr;
};
