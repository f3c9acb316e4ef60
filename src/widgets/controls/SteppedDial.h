#pragma once

#include "Dial.h"
#include "SteppedGainScale.h"

/// A dial that walks the grid of a SteppedGainScale. It starts at 0 on (0, -10, -20, -30).
class SteppedDial : public Dial {
    Q_OBJECT
public:
    QString text() const override;

    SteppedDial& setRange(int top, int upper, int lower, int bottom);

protected:
    SteppedDial(DialFace::Look look, QWidget* parent);

    void dragBy(float pressValue, int steps) override;
    void turnWheel(int notches) override;
    void pressArrow(int direction) override;

private:
    SteppedGainScale mScale;
};

/// Lets the setters of a SteppedDial return the final class.
template <typename Self>
class ChainedSteppedDial : public ChainedDial<Self, SteppedDial> {
public:
    Self& setRange(int top, int upper, int lower, int bottom) {
        return this->self(SteppedDial::setRange(top, upper, lower, bottom));
    }

protected:
    using ChainedDial<Self, SteppedDial>::ChainedDial;
};
