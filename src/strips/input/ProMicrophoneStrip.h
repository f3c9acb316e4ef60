#pragma once

#include "MicrophoneStrip.h"

/// A microphone strip of the Pro page, with ANTI.
class ProMicrophoneStrip : public MicrophoneStrip {
    Q_OBJECT

protected:
    ProMicrophoneStrip(QWidget* parent, const QString& name, Selector kind);

    void layOutControls(const StripGrid& grid) override;

private:
    ButtonBlock* mAntiSoloMute;
    ButtonBlock* mSwitches;
};
