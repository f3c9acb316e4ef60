#pragma once

#include "EqualizerWindow.h"
#include "StoredControl.h"

class VSliderS1M2;
class VolumeMeterS1M5;

/// The ten-band equaliser of the headphones: stereo, with a pre-gain, and with a target and a source curve of which
/// it keeps copies beside the workspaces.
class EqualizerS1M1 : public EqualizerWindow {
    Q_OBJECT
public:
    explicit EqualizerS1M1(const QString& name = {}, QWidget* parent = nullptr);

    /// For a model whose headphone fader has another range than +9 to -90 dB; the breakpoints of a SteppedGainScale.
    void setOutputRange(int top, int upper, int lower, int bottom);

    void setGainInputLeft(float gain) override;
    /// Stores the gain as well, since it mirrors the headphone strip's fader.
    void setGainOutputLeft(float gain) override;

    void setVolumeMeterInputLeft(int level) override;
    void setVolumeMeterInputRight(int level) override;
    void setVolumeMeterOutputLeft(int level) override;
    void setVolumeMeterOutputRight(int level) override;

    /// The curve copies.
    QStringList companionFiles() const override;

private:
    DefaultValues ownDefaults() const override;
    void restoreOwn() override;
    void announceGains() override;
    void panelChanged(const QString& attribute, const QString& value) override;

    void in_mInputSlider_valueChanged(float gain);
    void in_mOutputSlider_valueChanged(float gain);
    void tellCurveNotKept();
    void announceBothChannels(const QString& attribute, const QString& value);

    /// Where the copy for "TargetFile" or "SourceFile" lies; empty while no workspace is open.
    QString curveCopyPath(const QString& curve) const;

    VolumeMeterS1M5* mInputMeter;
    VSliderS1M2* mInputSlider;
    VolumeMeterS1M5* mOutputMeter;
    VSliderS1M2* mOutputSlider;
    StoredControl mInputGain;
    StoredControl mOutputGain;
};
