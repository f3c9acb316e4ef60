#pragma once

#include "MixerStrip.h"

/// A narrow mixer strip: one fader between two meters, over SOLO and MUTE.
class SingleFaderMixerStrip : public MixerStrip {
    Q_OBJECT

protected:
    SingleFaderMixerStrip(QWidget* parent, const QString& name);

private:
    void layOutControls(const StripGrid& grid) override;
};
