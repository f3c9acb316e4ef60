#pragma once

#include "ComboJackStrip.h"

/// Input 2 of the J35, with the choice between XLR and a headset's microphone.
class InputS1M8 : public ComboJackStrip {
    Q_OBJECT

public:
    explicit InputS1M8(QWidget* parent = nullptr, const QString& name = {}) : ComboJackStrip(parent, name) {
        nameAfterClass();
    }
};
