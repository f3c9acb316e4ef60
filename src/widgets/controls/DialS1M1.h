#pragma once

#include "LinearDial.h"

#include <functional>
#include <utility>

/// The painted disc of the effect panels, with a wheel step of its own and a text that its owner may supply.
class DialS1M1 : public ChainedLinearDial<DialS1M1> {
    Q_OBJECT
public:
    explicit DialS1M1(QWidget* parent = nullptr) : ChainedLinearDial(DialFace::Look::Disc, parent) {}

    QString text() const override { return mTextCallBack ? mTextCallBack() : LinearDial::text(); }

    DialS1M1& setWheelStep(float step) { return self(adoptStep(steps().wheel, step)); }

    /// The callback's text stands in place of the value; an empty function brings the value back.
    DialS1M1& setTextCallBack(std::function<QString()> callBack) {
        mTextCallBack = std::move(callBack);
        return *this;
    }

private:
    std::function<QString()> mTextCallBack;
};
