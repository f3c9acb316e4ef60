#pragma once

#include "StereoMixerStrip.h"

struct FaderRow;

/// The Pro pages' mixer strip: link, pans, and phase invert beside SOLO and MUTE.
class MixerS1M4 : public StereoMixerStrip {
    Q_OBJECT

public:
    explicit MixerS1M4(QWidget* parent = nullptr, const QString& name = {});

private:
    void layOutControls(const StripGrid& grid) override;
    void layOutUnlinkedView(const StripGrid& grid, const FaderRow& row);
};
