#pragma once

#include "RoundedPanel.h"

class EditableSlider;
class LevelMeter;
class QLabel;

/// The input or the output column of an equaliser window: a caption over a meter and, usually, a gain slider.
class EqualizerSide : public RoundedPanel {
public:
    EqualizerSide(const char* name, const char* captionName, QWidget* parent);

    QLabel* caption() const { return mCaption; }

    template <typename Meter>
    Meter* addMeter(const char* name) {
        auto* meter = new Meter(this);
        meter->setObjectName(name);
        meter->setScaleLineHidden(true);
        mMeter = meter;
        return meter;
    }

    template <typename Slider>
    Slider* addSlider(const char* name) {
        auto* slider = new Slider(this);
        slider->setObjectName(name);
        slider->setHeightRatio(5, 4, 89);
        mSlider = slider;
        return slider;
    }

    /// What stays free on the left of the meter, as a share of the width.
    void setIndent(double share) { mIndent = share; }

    void layOut(const QRect& geometry, const QFont& font);

private:
    QLabel* mCaption;
    LevelMeter* mMeter = nullptr;
    EditableSlider* mSlider = nullptr;
    double mIndent = 0;
};
