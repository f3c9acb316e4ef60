#pragma once

#include "EditableSlider.h"
#include "SteppedGainScale.h"

/// The gain fader of the outputs, on a SteppedGainScale. It starts at 0 on (0, -10, -20, -30).
///
/// The handle moves in halves of a decibel throughout; value() is the last grid value that it reached. A value off the
/// grid, typed or given, goes to the grid value below it, which is never the louder.
class VSliderS1M2 : public ChainedSlider<VSliderS1M2> {
    Q_OBJECT
public:
    explicit VSliderS1M2(QWidget* parent = nullptr);

    /// Leaves text and value alone unless the handle has to move, although its position may now stand for another
    /// gain: raising the top must not turn a stored 0 dB into that top. Follow it with setValue().
    VSliderS1M2& setRange(int top, int upper, int lower, int bottom);

private:
    float valueAt(int position) const final { return mScale.top + SteppedGainScale::finestStep * position; }
    bool isSelectable(float value) const final { return mScale.isOnGrid(value); }
    QString digits(float value) const final;
    void enter(float value) final;
    void turnWheel(int notches) final;
    bool pressArrow(int direction) final;

    int positionOf(float value) const;

    SteppedGainScale mScale;
};
