#pragma once

#include "FaderRow.h"
#include "StereoMeters.h"
#include "StereoStrip.h"
#include "VolumeMeterS1M4.h"
#include "VolumeMeterS1M5.h"

#include <array>

/// One fader for both sides of a channel, between two meters that show each side before and after it.
/// The device gets the gain once for each side.
template <typename Base>
class FaderStrip : public StereoStrip<Base> {
protected:
    using StereoStrip<Base>::StereoStrip;

    template <typename MuteButton>
    MuteButton* addControls(FaderScale scale) {
        auto* mute = this->template addTextControl<MuteButton>("widgetPushButtonGroup1");
        mMeters.sides = {this->template addTextControl<VolumeMeterS1M4>("widgetLinkedMeterLeft"),
                         this->template addTextControl<VolumeMeterS1M5>("widgetLinkedMeterRight")};
        mFader = this->addFader("widgetLinkedVSlider", scale);
        this->addLane({mFader, mute});
        return mute;
    }

    /// The proportions of a row that takes most of the strip's height. For the widths, see GainMeter.
    void makeRowTall(const std::array<int, 5>& widths) {
        makeTall(mFader);
        for (GainMeter* meter : mMeters.sides)
            makeTall(meter, widths);
    }

    static void makeTall(EditableSlider* fader) { fader->setHeightRatio(6, 4, 90); }

    template <typename Meter>
    static void makeTall(Meter* meter, const std::array<int, 5>& widths) {
        meter->setWidthRatio(widths[0], widths[1], widths[2], widths[3], widths[4]);
        meter->setHeightRatio(2, 2, 94, 2);
        meter->setScaleLineHidden(true);
    }

    const StereoMeters& meters() const { return mMeters; }
    void setJointMeter(VolumeMeterS1M3* meter) { mMeters.joint = meter; }

    void placeRow(const FaderRow& row) { row.place(mMeters.sides, mFader); }

    void showLevel(Stereo::Channel side, int level) override {
        mMeters.showOnSide(side, level, this->mainLane().meterGain());
    }

    /// Both sides share one record: a receiver that mirrors the left gain back must not swallow the right one.
    void sendGain() override {
        const QString gain = this->gainText(this->mainLane());
        if (this->recordGain(this->mainLane().gainKey(), gain, this->mainLane())) {
            this->announce(QStringLiteral("GAINLeft"), gain);
            this->announce(QStringLiteral("GAINRight"), gain);
        }
    }

private:
    StereoMeters mMeters;
    EditableSlider* mFader = nullptr;
};
