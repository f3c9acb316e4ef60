#pragma once

#include "FaderStrip.h"
#include "OriginBase.h"

/// The form that the output, recording and playback strips have on the Easy page.
class EasyFaderStrip : public FaderStrip<OriginBase> {
    Q_OBJECT

protected:
    EasyFaderStrip(QWidget* parent, const QString& name, FaderScale scale);

    void layOutControls(const StripGrid& grid) override;
};
