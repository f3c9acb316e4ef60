#include "SingleFaderMixerStrip.h"

#include "GainMeter.h"
#include "IntegerSlider.h"
#include "PushButtonGroupS1M2.h"

using namespace MixTerms;

SingleFaderMixerStrip::SingleFaderMixerStrip(QWidget* parent, const QString& name, const char* className)
    : MixerStrip(parent, name, className, {.minimumSize = {56, 220}, .cornerFactor = 0.06}) {
    attachButtons(Both, addControl<PushButtonGroupS1M2>("widgetPushButtonGroup1"));
    fader(Both)->setHeightRatio(6, 4, 90);
    for (const Channel channel : {LeftChannel, RightChannel}) {
        meter(channel)->setWidthRatio(43, 8, 20, 15, 14);
        meter(channel)->setHeightRatio(2, 2, 94, 2);
    }
}

void SingleFaderMixerStrip::layOutControls(const StripGrid& grid) {
    const int gap = int(2 * grid.u);
    const int faderWidth = int(24 * grid.u);
    const int meterWidth = int(34 * grid.u);
    const int meterHeight = int(68 * grid.v);
    const int left = (grid.width - faderWidth - 2 * meterWidth - 4 * gap) / 2 + gap;
    const int top = grid.band + int(6 * grid.v);
    const int faderLeft = left + meterWidth + gap;
    const double editorHeight = 4.1 * grid.v;

    meter(LeftChannel)->setGeometry(left, top, meterWidth, meterHeight);
    StripGrid::place(fader(Both), faderLeft, top - editorHeight, faderWidth, meterHeight + editorHeight);
    meter(RightChannel)->setGeometry(faderLeft + faderWidth + gap, top, meterWidth, meterHeight);
    StripGrid::placeInProportion(buttons(Both), 7 * grid.u, 82.5 * grid.v, grid.width - 14 * grid.u);
}
