#pragma once

#include "GainStrip.h"
#include "Stereo.h"
#include "StereoChannel.h"
#include "VSliderS1M1.h"
#include "VSliderS1M2.h"

enum class FaderScale {
    Stepped,        ///< On the breakpoints that setGainRange() gives.
    WholeToUnity,   ///< Whole decibels from silence up to 0.
    WholeWithBoost, ///< Whole decibels from silence up to +12.
};

/// The strip of a stereo channel. Its family says what meters it has.
template <typename Base>
class StereoStrip : public GainStrip<Base>, public StereoChannel {
public:
    /// The breakpoints of a stepped dial or fader. A fader of whole decibels has a fixed range.
    StereoStrip& setGainRange(int top, int upper, int lower, int bottom) {
        for (const GainLane& lane : this->lanes())
            lane.setSteps(top, upper, lower, bottom);
        return *this;
    }

    StereoStrip& setValueGAIN(float gain) final {
        GainStrip<Base>::setValueGAIN(gain);
        return *this;
    }

    StereoStrip& setValueMUTE(bool on) final {
        GainStrip<Base>::setValueMUTE(on);
        return *this;
    }

    StereoStrip& setOverlay(bool shown) final {
        GainStrip<Base>::setOverlay(shown);
        return *this;
    }

    StereoStrip& setVolumeMeterLeft(int level) final {
        showLevel(Stereo::LeftChannel, level);
        return *this;
    }

    StereoStrip& setVolumeMeterRight(int level) final {
        showLevel(Stereo::RightChannel, level);
        return *this;
    }

protected:
    using GainStrip<Base>::GainStrip;

    EditableSlider* addFader(const char* objectName, FaderScale scale) {
        constexpr int boost = 12;
        EditableSlider* fader = nullptr;
        if (scale == FaderScale::Stepped)
            fader = this->template addTextControl<VSliderS1M2>(objectName);
        else
            fader = &this->template addTextControl<VSliderS1M1>(objectName)
                         ->setRange(GainLane::silence, scale == FaderScale::WholeWithBoost ? boost : 0);
        fader->showInfinitesimal(true);
        return fader;
    }

    virtual void showLevel(Stereo::Channel side, int level) = 0;
};
