/*
 * Fixes the base strip's selector option to None and names the strip after its class.
 */
#pragma once

#include "LiveMicrophoneStrip.h"

/// Input 2 on the Live page.
class InputS1M2 : public LiveMicrophoneStrip {
    Q_OBJECT

public:
    explicit InputS1M2(QWidget* parent = nullptr, const QString& name = {})
        : LiveMicrophoneStrip(parent, name, Selector::None) {
        nameAfterClass();
    }
};
