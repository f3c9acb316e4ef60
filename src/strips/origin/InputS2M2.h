#pragma once

#include "CompactStrip.h"

class VolumeMeterS2M1;

/// The compact line strip, with its slider between two meters.
class InputS2M2 : public CompactStrip {
    Q_OBJECT

public:
    explicit InputS2M2(QWidget* parent = nullptr, const QString& name = {});

    // In tenths of a dB.
    InputS2M2& setTopVolumeMeter(int level);
    InputS2M2& setBottomVolumeMeter(int level);

protected:
    void sendValues() override;
    void layOutControls(const StripGrid& grid) override;

private:
    VolumeMeterS2M1* mTopMeter;
    VolumeMeterS2M1* mBottomMeter;
};
