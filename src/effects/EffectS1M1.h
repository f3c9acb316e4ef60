#pragma once

#include "RoutedEffectStrip.h"

/// The routed noise-reduction strip, whose dial is a gain.
class EffectS1M1 : public RoutedEffectStrip {
    Q_OBJECT

public:
    explicit EffectS1M1(QWidget* parent = nullptr, const QString& name = {});

    /// Moves the dial, and neither stores nor sends.
    EffectS1M1& setGain(float gain);
    EffectS1M1& setGainLock(bool lock);
    EffectS1M1& setGainRange(float minimum, float maximum);
    EffectS1M1& setGainDefault(float gain);

    /// Whether a muted or hidden strip sends a fixed gain instead of the dial's, and which.
    EffectS1M1& setMuteAffectGain(bool affects);
    EffectS1M1& setGainWidgetDisable(float gain);

    /// Whether turning the dial unmutes the strip.
    EffectS1M1& setGainAffectMute(bool affects);

    // What the device reports: shown and stored, never sent back.
    EffectS1M1& setValueNCChannel(const QString& route);
    EffectS1M1& setValueNCType(const QString& type);
    EffectS1M1& setValueGAIN(float gain);

protected:
    StoredKeys storedKeys() const override;
    void restoreControls() override;
    void sendValues() override;

private:
    float mGainWidgetDisable = -88;
    bool mMuteAffectGain = false;
    bool mGainAffectMute = false;
};
