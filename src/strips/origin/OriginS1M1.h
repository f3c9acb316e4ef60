#pragma once

#include "EasyMicrophoneStrip.h"

/// Input 1 on the Easy page, with the choice of microphone.
class OriginS1M1 : public EasyMicrophoneStrip {
    Q_OBJECT

public:
    explicit OriginS1M1(QWidget* parent = nullptr, const QString& name = {})
        : EasyMicrophoneStrip(parent, name, Selector::Shown) {
        nameAfterClass();
    }
};
