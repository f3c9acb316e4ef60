#pragma once

#include "LinearDial.h"

/// A dial with equal steps, painted as a ring on whatever lies behind it.
class DialS1M3 : public ChainedLinearDial<DialS1M3> {
    Q_OBJECT
public:
    explicit DialS1M3(QWidget* parent = nullptr) : ChainedLinearDial(DialFace::Look::Ring, parent) {}
};
