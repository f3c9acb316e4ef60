#pragma once

#include "LiveMicrophoneStrip.h"

/// Input 1 on the Live page, with the choice of microphone.
class InputS1M1 : public LiveMicrophoneStrip {
    Q_OBJECT

public:
    explicit InputS1M1(QWidget* parent = nullptr, const QString& name = {})
        : LiveMicrophoneStrip(parent, name, Selector::Shown) {
        nameAfterClass();
    }
};
