#pragma once

#include "MicrophoneStrip.h"

/// A microphone strip of the Live page, with DUCKING and a balance.
class LiveMicrophoneStrip : public MicrophoneStrip {
    Q_OBJECT

protected:
    LiveMicrophoneStrip(QWidget* parent, const QString& name, Selector kind);

    QVariant initialValue(const QString& key) const override;
    void restore(const QString& key) override;
    void layOutControls(const StripGrid& grid) override;

private:
    ButtonBlock* mSoloMute;
    ButtonBlock* mSwitches;
};
