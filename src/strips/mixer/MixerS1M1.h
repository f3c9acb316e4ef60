#pragma once

#include "StereoMixerStrip.h"

/// A mixer strip with link, ring-shaped pans and plain SOLO and MUTE buttons. It cannot invert the phase.
class MixerS1M1 : public StereoMixerStrip {
    Q_OBJECT

public:
    explicit MixerS1M1(QWidget* parent = nullptr, const QString& name = {});

private:
    void layOutControls(const StripGrid& grid) override;
};
