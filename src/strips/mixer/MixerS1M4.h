#pragma once

#include "StereoMixerStrip.h"

/// The Pro pages' mixer strip: link, pans, and phase invert beside SOLO and MUTE.
class MixerS1M4 : public StereoMixerStrip {
    Q_OBJECT

public:
    explicit MixerS1M4(QWidget* parent = nullptr, const QString& name = {});

private:
    void layOutControls(const StripGrid& grid) override;
    void layOutLinkedView(const StripGrid& grid, int top);
    void layOutUnlinkedView(const StripGrid& grid, int top);
};
