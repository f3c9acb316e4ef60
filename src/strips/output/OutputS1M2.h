#pragma once

#include "LinkableStrip.h"
#include "OutputStrip.h"

/// An output whose sides can be set apart.
class OutputS1M2 : public LinkableStrip<OutputBase> {
    Q_OBJECT

public:
    explicit OutputS1M2(QWidget* parent = nullptr, const QString& name = {})
        : LinkableStrip(parent, name, FaderScale::Stepped) {
        nameAfterClass();
    }

    /// Moves the linked fader, and neither stores nor sends.
    OutputS1M2& setGain(float gain);
    /// Keeps the user from moving the linked fader.
    OutputS1M2& setGainLock(bool lock);

    OutputS1M2& setVolumeMeterLeftClear();
    OutputS1M2& setVolumeMeterRightClear();
    OutputS1M2& setVolumeMeterLeftSlip();
    OutputS1M2& setVolumeMeterRightSlip();
};
