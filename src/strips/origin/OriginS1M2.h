/*
 * Sets up the Easy page's microphone strip without a selector and names it after its class.
 */
#pragma once

#include "EasyMicrophoneStrip.h"

/// Input 2 on the Easy page.
class OriginS1M2 : public EasyMicrophoneStrip {
    Q_OBJECT

public:
    explicit OriginS1M2(QWidget* parent = nullptr, const QString& name = {})
        : EasyMicrophoneStrip(parent, name, Selector::None) {
        nameAfterClass();
    }
};
