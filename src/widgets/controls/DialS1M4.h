#pragma once

#include "SteppedDial.h"

/// A stepped gain dial, painted as a ring on whatever lies behind it.
class DialS1M4 : public ChainedSteppedDial<DialS1M4> {
    Q_OBJECT
public:
    explicit DialS1M4(QWidget* parent = nullptr) : ChainedSteppedDial(DialFace::Look::Ring, parent) {}
};
