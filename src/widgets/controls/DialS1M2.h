#pragma once

#include "SteppedDial.h"

/// A stepped gain dial, painted as a disc.
class DialS1M2 : public ChainedSteppedDial<DialS1M2> {
    Q_OBJECT
public:
    explicit DialS1M2(QWidget* parent = nullptr) : ChainedSteppedDial(DialFace::Look::Disc, parent) {}
};
