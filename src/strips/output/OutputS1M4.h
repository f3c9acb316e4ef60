#pragma once

#include "OutputStrip.h"

/// The headphone output on the Pro page, with the button of its equaliser.
class OutputS1M4 : public OutputStrip {
    Q_OBJECT

public:
    explicit OutputS1M4(QWidget* parent = nullptr, const QString& name = {});

    /// Only lights the button: the state belongs to the equaliser's window.
    OutputS1M4& setValueEQ(bool on);

    // The device measures before and after the equaliser, so fader and mute play no part in these meters.
    // setVolumeMeterLeft() and setVolumeMeterRight() are the first two.
    OutputS1M4& setVolumeMeterLeftOrigin(int level);
    OutputS1M4& setVolumeMeterRightOrigin(int level);
    OutputS1M4& setVolumeMeterLeftGained(int level);
    OutputS1M4& setVolumeMeterRightGained(int level);

protected:
    void showLevel(Stereo::Channel side, int level) override { meters().sides[side]->setValueOrigin(level); }
    void layOutControls(const StripGrid& grid) override;

private:
    ButtonBlock* mEqualizer;
};
