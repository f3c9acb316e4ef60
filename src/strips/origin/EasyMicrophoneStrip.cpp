/*
 * Builds the Easy page's microphone strip from a slider, a meter and one block of buttons. With a
 * source choice, that block is both selector and switches; without one, the selector is null. The
 * buttons must be attached before the lane is added, because the lane takes its mute button from
 * switches(). Layout works outwards from the meter's rectangle.
 */
#include "EasyMicrophoneStrip.h"

#include "PushButtonS1M8.h"
#include "PushButtonS1M9.h"
#include "VSliderS1M1.h"
#include "VolumeMeterS1M1.h"

EasyMicrophoneStrip::EasyMicrophoneStrip(QWidget* parent, const QString& name, Selector selector)
    : OriginMicrophoneStrip(parent, name, {.closeSide = NameBand::fiftyPerCent}),
      mSlider(addTextControl<VSliderS1M1>("widgetVSlider")) {
    meter()->setWidthRatio(18, 30, 10, 36);
    mSlider->setRange(0, 88);

    if (selector == Selector::Shown) {
        auto* buttons = addTextControl<PushButtonS1M8>("widgetPushButtonGroup1");
        attachButtons(buttons, buttons);
    } else {
        attachButtons(nullptr, addTextControl<PushButtonS1M9>("widgetPushButtonGroup1"));
    }
    addLane({mSlider, switches()});
}

EasyMicrophoneStrip& EasyMicrophoneStrip::setGainRange(float minimum, float maximum) {
    // Fractions are cut towards zero: -12.5 to 50.9 becomes -12 to 50.
    mSlider->setRange(int(minimum), int(maximum));
    return *this;
}

void EasyMicrophoneStrip::showSource(const QString& source) {
    // A word outside the list lights the first source, Mic1.
    selector()->setOn(sources.contains(source) ? source : sources.first(), true);
}

void EasyMicrophoneStrip::layOutControls(const StripGrid& grid) {
    const QRect level(int(19 * grid.u), grid.band + int((selector() ? 2.0F : 3.0F) * grid.v), int(32 * grid.u),
                      int(60 * grid.v));
    meter()->setGeometry(level);

    const int sliderHeight = int(56 * grid.v);
    // The slider is shorter than the meter and sits low beside it: with v = 2 they are 112 and 120
    // high, so it starts 0.7 * 8 = 5.6 below the meter's top.
    StripGrid::place(mSlider, level.x() + level.width() + int(10 * grid.u),
                     level.y() + 0.7 * (level.height() - sliderHeight), 20 * grid.u, sliderHeight);

    const int below = level.y() + level.height();
    if (selector()) {
        // This block reaches beyond the strip's lower edge; its buttons are in its upper part.
        const int margin = int(10 * grid.u);
        StripGrid::place(switches(), margin, below + int(grid.v), grid.width - 1.2 * margin, 50 * grid.v);
    } else {
        const int margin = int(2 * grid.u);
        StripGrid::place(switches(), margin, below + int(10 * grid.v), grid.width - 2 * margin, 16 * grid.v);
    }
}
