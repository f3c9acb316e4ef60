#pragma once

#include "EqualizerWindow.h"
#include "StoredControl.h"

class VSliderS1M1;
class VolumeMeterS1M6;

/// The four-band equaliser of an input: mono, with an output gain only, and showing just the combined curve.
class EqualizerS1M2 : public EqualizerWindow {
    Q_OBJECT
public:
    explicit EqualizerS1M2(const QString& name = {}, QWidget* parent = nullptr);

    void setEqualizerBands(int count) override;

    void setGainInputLeft(float /*gain*/) override {}
    void setGainOutputLeft(float gain) override;

    void setVolumeMeterInputLeft(int level) override;
    void setVolumeMeterInputRight(int level) override { setVolumeMeterInputLeft(level); }
    void setVolumeMeterOutputLeft(int level) override;
    void setVolumeMeterOutputRight(int level) override { setVolumeMeterOutputLeft(level); }

private:
    DefaultValues ownDefaults() const override;
    void restoreOwn() override;
    void announceGains() override;

    VolumeMeterS1M6* mInputMeter;
    VolumeMeterS1M6* mOutputMeter;
    VSliderS1M1* mOutputSlider;
    StoredControl mOutputGain;
};
