#pragma once

#include "ProMicrophoneStrip.h"

/// Input 1 on the Pro page, with the choice of microphone.
class InputS1M4 : public ProMicrophoneStrip {
    Q_OBJECT

public:
    explicit InputS1M4(QWidget* parent = nullptr, const QString& name = {})
        : ProMicrophoneStrip(parent, name, Selector::Shown) {
        nameAfterClass();
    }
};
