/*
 * Builds the Mobile microphone strip without a selector, so no source is stored, restored or sent.
 */
#pragma once

#include "MobileMicrophoneStrip.h"

/// Input 2 on the Mobile page.
class OriginS1M11 : public MobileMicrophoneStrip {
    Q_OBJECT

public:
    explicit OriginS1M11(QWidget* parent = nullptr, const QString& name = {})
        : MobileMicrophoneStrip(parent, name, Selector::None) {
        nameAfterClass();
    }
};
