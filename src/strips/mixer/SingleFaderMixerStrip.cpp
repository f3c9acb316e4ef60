/*
 * Fits the strip out with one block of buttons for both channels, and lays the shared fader out
 * between the two side meters with that block beneath. Terms and levels stay abstract here, so a
 * derived class has to supply termsOf() and takeLevel().
 */
#include "SingleFaderMixerStrip.h"

#include "FaderRow.h"
#include "GainMeter.h"
#include "IntegerSlider.h"
#include "PushButtonGroupS1M2.h"

SingleFaderMixerStrip::SingleFaderMixerStrip(QWidget* parent, const QString& name)
    : MixerStrip(parent, name,
                 {.minimumSize = {56, 220}, .cornerFactor = 0.06, .band = {.closeSide = NameBand::fiftyPerCent}}) {
    attachButtons(Both, addTextControl<PushButtonGroupS1M2>("widgetPushButtonGroup1"));
    fader(Both)->setHeightRatio(6, 4, 90);
    for (GainMeter* meter : meters().sides) {
        meter->setWidthRatio(43, 8, 20, 15, 14);
        meter->setHeightRatio(2, 2, 94, 2);
    }
}

void SingleFaderMixerStrip::layOutControls(const StripGrid& grid) {
    constexpr FaderRow::Shares shares{.meterWidth = 34, .gap = 2, .faderWidth = 24, .height = 68, .reach = 4.1};
    FaderRow::centred(grid, grid.band + int(6 * grid.v), shares).place(meters().sides, fader(Both));
    // A margin of 7 u on the left and a width reduced by 14 u leave the same margin on the right.
    StripGrid::placeInProportion(buttons(Both), 7 * grid.u, 82.5 * grid.v, grid.width - 14 * grid.u);
}
