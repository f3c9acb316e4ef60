/*
 * Builds a stereo mixer strip and lays out two views over the same area: the linked one with a
 * fader between two meters, the unlinked one with a joint meter between two faders. Link button,
 * dials, faders and buttons follow each other downwards, and both views share these heights.
 */
#include "MixerS1M1.h"

#include "DialS1M3.h"
#include "GainMeter.h"
#include "IntegerSlider.h"
#include "LinkButton.h"
#include "PushButtonS1M2.h"
#include "PushButtonS1M6.h"
#include "VolumeMeterS1M3.h"

using namespace MixTerms;

MixerS1M1::MixerS1M1(QWidget* parent, const QString& name) : StereoMixerStrip(parent, name) {
    nameAfterClass();
    constexpr int buttonWeight = 38;
    auto* linked = &addTextControl<PushButtonS1M2>("widgetPushButtonGroup1")->setPushButtonWeightWidth(buttonWeight);
    auto* unlinked = &addTextControl<PushButtonS1M6>("widgetPushButtonGroup2")->setPushButtonWeightWidth(buttonWeight);
    // One block holds the buttons of both unlinked sides, so it is passed twice.
    assemble({addTextControl<DialS1M3>("widgetDialLeft"), addTextControl<DialS1M3>("widgetDialRight")},
             {linked, unlinked, unlinked});
    linkButton()->setHover(LinkButton::Hover::Border);
    for (GainMeter* meter : meters().sides)
        meter->setWidthRatio(50, 6, 20, 12, 12);
    meters().joint->setWidthRatio(7, 8, 12, 8, 30);
}

void MixerS1M1::layOutControls(const StripGrid& grid) {
    // Every length is cut to whole pixels by itself, and sums are made of the cut lengths so that
    // edges meet. At grid.v 2.5, down(3) + down(55) is 7 + 137 = 144, where down(58) would be 145.
    const auto across = [&grid](int hundredths) { return int(hundredths * grid.u); };
    const auto down = [&grid](int hundredths) { return int(hundredths * grid.v); };
    const int half = grid.width / 2;

    StripGrid::place(linkButton(), half - 1.2 * down(4), grid.band + down(2), 2.4 * down(4), 1.4 * down(4));
    linkButton()->fitFont(stripFont());

    const int dialTop = grid.band + down(2) + down(4) + down(2);
    dial(LeftChannel)->setGeometry(0, dialTop, half, down(13));
    dial(RightChannel)->setGeometry(half, dialTop, half, down(13));

    // Each returns the control's right edge.
    const int faderTop = dialTop + down(13);
    // The meters start lower than the faders, which are higher by the same down(3), so both end at
    // one line.
    const int meterTop = faderTop + down(3);
    const auto placeFader = [&](Side side, int x) {
        fader(side)->setGeometry(x, faderTop, across(18), down(3) + down(55));
        return x + across(18);
    };
    const auto placeMeter = [&](QWidget* meter, int x, int hundredths) {
        meter->setGeometry(x, meterTop, across(hundredths), down(55));
        return x + across(hundredths);
    };

    // In hundredths of the width, the linked row has a meter from 16 to 39, the fader from 42 to
    // 60 and a meter from 62 to 85.
    int x = placeMeter(meters().sides[LeftChannel], across(16), 23);
    x = placeFader(Both, x + across(3));
    placeMeter(meters().sides[RightChannel], x + across(2), 23);

    // The unlinked row has a fader from 11 to 29, the joint meter from 32 to 70 and a fader from
    // 73 to 91.
    x = placeFader(Left, across(11));
    x = placeMeter(meters().joint, x + across(3), 38);
    placeFader(Right, x + across(3));

    const int buttonsTop = meterTop + down(55) + down(1);
    // Right is missing because it shares its block with Left.
    for (const Side side : {Both, Left})
        buttons(side)->setGeometry(0, buttonsTop, grid.width, grid.height - buttonsTop - down(1));
}
