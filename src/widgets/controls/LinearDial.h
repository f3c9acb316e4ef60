#pragma once

#include "Dial.h"

/// A dial whose steps are equal over its whole range. It starts at 25 in 0 to 50, with every step 1.
class LinearDial : public Dial {
    Q_OBJECT
public:
    QString text() const override;

    /// Ignored when the ends are the wrong way round.
    LinearDial& setRange(float minimum, float maximum);
    /// The step of a drag. Like every step, it is ignored unless it is positive and fits into the range.
    LinearDial& setStep(float step) { return adoptStep(mSteps.drag, step); }
    /// The decimals of the text.
    LinearDial& setPrecision(int decimals);
    /// Lets the arc grow from twelve o'clock to either side, for values around a centre.
    LinearDial& setDoublePercent(bool on);
    /// Writes "+" before positive values.
    LinearDial& showSign(bool show);

protected:
    struct Steps {
        float drag = 1;
        float wheel = 1;
        float key = 1;
    };

    LinearDial(DialFace::Look look, QWidget* parent);

    virtual int maximumPrecision() const { return 3; }
    /// The value in digits, before sign and infinity are seen to.
    virtual QString digits(int precision) const;

    void dragBy(float pressValue, int steps) override;
    void turnWheel(int notches) override;
    void pressArrow(int direction) override;

    Steps& steps() { return mSteps; }
    LinearDial& adoptStep(float& property, float step);
    bool showsSign() const { return mShowsSign; }

private:
    Steps mSteps;
    int mPrecision = 0;
    bool mShowsSign = false;
};

/// Lets the setters of a LinearDial return the final class.
template <typename Self>
class ChainedLinearDial : public ChainedDial<Self, LinearDial> {
public:
    Self& setRange(float minimum, float maximum) { return this->self(LinearDial::setRange(minimum, maximum)); }
    Self& setStep(float step) { return this->self(LinearDial::setStep(step)); }
    Self& setPrecision(int decimals) { return this->self(LinearDial::setPrecision(decimals)); }
    Self& setDoublePercent(bool on) { return this->self(LinearDial::setDoublePercent(on)); }
    Self& showSign(bool show) { return this->self(LinearDial::showSign(show)); }

protected:
    using ChainedDial<Self, LinearDial>::ChainedDial;
};
