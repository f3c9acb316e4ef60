#pragma once

#include "MobileMicrophoneStrip.h"

/// Input 1 on the Mobile page, with the choice of microphone.
class OriginS1M10 : public MobileMicrophoneStrip {
    Q_OBJECT

public:
    explicit OriginS1M10(QWidget* parent = nullptr, const QString& name = {})
        : MobileMicrophoneStrip(parent, name, Selector::Shown) {
        nameAfterClass();
    }
};
