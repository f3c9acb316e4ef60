/*
 * Passes Selector::None to the base strip, then has the strip named after its class.
 */
#pragma once

#include "ProMicrophoneStrip.h"

/// Input 2 on the Pro page.
class InputS1M5 : public ProMicrophoneStrip {
    Q_OBJECT

public:
    explicit InputS1M5(QWidget* parent = nullptr, const QString& name = {})
        : ProMicrophoneStrip(parent, name, Selector::None) {
        nameAfterClass();
    }
};
