/*
 * Builds a stereo mixer strip with a separate button group for the linked, left and right
 * controls, and lays out its linked and unlinked views over the same area. The link button and
 * dials stand above a row whose top and sizes both views take from one FaderRow. The button groups
 * of both views start at the same height below it.
 */
#include "MixerS1M4.h"

#include "DialS1M5.h"
#include "FaderRow.h"
#include "GainMeter.h"
#include "IntegerSlider.h"
#include "LinkButton.h"
#include "PushButtonGroupS1M3.h"
#include "PushButtonGroupS1M7.h"
#include "VolumeMeterS1M3.h"

using namespace MixTerms;

namespace {

constexpr FaderRow::Shares rowShares{.meterWidth = 25, .gap = 2, .faderWidth = 18, .height = 50, .reach = 3.4};
constexpr double buttonsTop = 75.5; ///< In hundredths of the strip's height.

} // namespace

MixerS1M4::MixerS1M4(QWidget* parent, const QString& name) : StereoMixerStrip(parent, name) {
    nameAfterClass();
    assemble({addTextControl<DialS1M5>("widgetDialLeft"), addTextControl<DialS1M5>("widgetDialRight")},
             {addTextControl<PushButtonGroupS1M3>("widgetPushButtonGroup1"),
              addTextControl<PushButtonGroupS1M7>("widgetPushButtonGroup2"),
              addTextControl<PushButtonGroupS1M7>("widgetPushButtonGroup3")});
    // The three faders must exist by now, as they are used without a test.
    for (const Side side : sides)
        fader(side)->setHeightRatio(8, 4, 88);
    for (GainMeter* meter : meters().sides)
        meter->setWidthRatio(44, 6, 20, 16, 14);
    meters().joint->setWidthRatio(9, 6, 12, 9, 28);
}

void MixerS1M4::layOutControls(const StripGrid& grid) {
    const int half = grid.width / 2;
    // The link button is measured in this unit. At grid.v 2.2 it is int(7.7) = 7, which makes the
    // button 16.8 wide and 9.1 high before placing.
    const int linkUnit = int(3.5 * grid.v);
    StripGrid::place(linkButton(), half - 1.2 * linkUnit, grid.band, 2.4 * linkUnit, 1.3 * linkUnit);
    linkButton()->fitFont(stripFont());

    const int dialTop = grid.band + linkUnit;
    const int dialHeight = int(12 * grid.v);
    // Each dial is half the strip wide and moved 3 units towards the middle, so their areas
    // overlap by 6 units.
    StripGrid::place(dial(LeftChannel), 3 * grid.u, dialTop, half, dialHeight);
    StripGrid::place(dial(RightChannel), half - 3 * grid.u, dialTop, half, dialHeight);

    const FaderRow row = FaderRow::centred(grid, dialTop + dialHeight + int(2 * grid.v), rowShares);
    row.place(meters().sides, fader(Both));
    StripGrid::placeInProportion(buttons(Both), 20.1 * grid.u, buttonsTop * grid.v, grid.width - 40.2 * grid.u);
    layOutUnlinkedView(grid, row);
}

void MixerS1M4::layOutUnlinkedView(const StripGrid& grid, const FaderRow& row) {
    // The joint meter is centred, and the faders touch its left and right edges without a gap.
    const int meterWidth = int(42 * grid.u);
    const int meterLeft = (grid.width - meterWidth) / 2;
    // The faders begin above the top of the meter, by 3.5 hundredths of the height.
    const double faderTop = row.top - 3.5 * grid.v;
    StripGrid::place(fader(Left), meterLeft - row.faderWidth, faderTop, row.faderWidth, row.height + row.reach);
    meters().joint->setGeometry(meterLeft, row.top, meterWidth, row.height);
    StripGrid::place(fader(Right), meterLeft + meterWidth, faderTop, row.faderWidth, row.height + row.reach);

    const double margin = 10.5 * grid.u;
    const double buttonsWidth = grid.width - 60.2 * grid.u;
    StripGrid::placeInProportion(buttons(Left), margin, buttonsTop * grid.v, buttonsWidth);
    // The left group has to be placed first, because its resulting width sets where the right one
    // starts. In a strip 100 units wide, a left group of 39.8 units from 10.5 ends at 50.3, where
    // the right one begins.
    StripGrid::placeInProportion(buttons(Right), buttons(Left)->width() + margin, buttonsTop * grid.v, buttonsWidth);
}
