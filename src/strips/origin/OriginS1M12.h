#pragma once

#include "OriginStereoStrip.h"

class VolumeMeterS1M2;

/// A stereo source on the Mobile page: a dial under the meter of the source.
class OriginS1M12 : public OriginStereoStrip {
    Q_OBJECT

public:
    explicit OriginS1M12(QWidget* parent = nullptr, const QString& name = {});

protected:
    StoredKeys storedKeys() const override { return muteKeys() + gainKeys(); }
    void showLevel(Stereo::Channel side, int level) override;
    void layOutControls(const StripGrid& grid) override;

private:
    VolumeMeterS1M2* mMeter;
};
