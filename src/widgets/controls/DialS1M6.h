#pragma once

#include "SteppedDial.h"

/// The stepped gain dial of the line inputs, with the knob's picture.
class DialS1M6 : public ChainedSteppedDial<DialS1M6> {
    Q_OBJECT
public:
    explicit DialS1M6(QWidget* parent = nullptr) : ChainedSteppedDial(DialFace::Look::Image, parent) {
        face().textWidth = 0.5;
    }
};
