#pragma once

#include "EasyFaderStrip.h"

/// A playback pair on the Easy page. It sends the four linear gains by which a stereo source enters a mix.
class OriginS1M8 : public EasyFaderStrip {
    Q_OBJECT

public:
    explicit OriginS1M8(QWidget* parent = nullptr, const QString& name = {})
        : EasyFaderStrip(parent, name, FaderScale::WholeWithBoost) {
        // It has no mute of its own in the device: a muted pair enters no mix.
        setMuteAffectGain(true);
        nameAfterClass();
    }

protected:
    void sendValues() override;
    QStringList gainCarriers(const GainLane& lane) const override;
};
