#pragma once

#include "OriginStereoStrip.h"

class MonoMeter;

/// A stereo source on the Easy page: a fader between the meters of the source.
class OriginS1M9 : public OriginStereoStrip {
    Q_OBJECT

public:
    explicit OriginS1M9(QWidget* parent = nullptr, const QString& name = {});

protected:
    void showLevel(Stereo::Channel side, int level) override;
    void layOutControls(const StripGrid& grid) override;

private:
    Stereo::PerChannel<MonoMeter*> mMeters{};
};
