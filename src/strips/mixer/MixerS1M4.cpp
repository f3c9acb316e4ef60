#include "MixerS1M4.h"

#include "DialS1M5.h"
#include "GainMeter.h"
#include "IntegerSlider.h"
#include "LinkButton.h"
#include "PushButtonGroupS1M3.h"
#include "PushButtonGroupS1M7.h"
#include "VolumeMeterS1M3.h"

using namespace MixTerms;

namespace {

// In hundredths of the strip's height.
constexpr int meterHeight = 50;
constexpr double faderExcess = 3.4;
constexpr double buttonsTop = 75.5;

// In hundredths of its width.
constexpr int faderWidth = 18;

} // namespace

MixerS1M4::MixerS1M4(QWidget* parent, const QString& name) : StereoMixerStrip(parent, name, "MixerS1M4") {
    assemble({addControl<DialS1M5>("widgetDialLeft"), addControl<DialS1M5>("widgetDialRight")},
             {addControl<PushButtonGroupS1M3>("widgetPushButtonGroup1"),
              addControl<PushButtonGroupS1M7>("widgetPushButtonGroup2"),
              addControl<PushButtonGroupS1M7>("widgetPushButtonGroup3")});
    for (const Side side : sides)
        fader(side)->setHeightRatio(8, 4, 88);
    for (const Channel channel : {LeftChannel, RightChannel})
        meter(channel)->setWidthRatio(44, 6, 20, 16, 14);
    stereoMeter()->setWidthRatio(9, 6, 12, 9, 28);
}

void MixerS1M4::layOutControls(const StripGrid& grid) {
    const int half = grid.width / 2;
    const int linkUnit = int(3.5 * grid.v);
    StripGrid::place(linkButton(), half - 1.2 * linkUnit, grid.band, 2.4 * linkUnit, 1.3 * linkUnit);
    linkButton()->fitFont(stripFont());

    const int dialTop = grid.band + linkUnit;
    const int dialHeight = int(12 * grid.v);
    StripGrid::place(dial(LeftChannel), 3 * grid.u, dialTop, half, dialHeight);
    StripGrid::place(dial(RightChannel), half - 3 * grid.u, dialTop, half, dialHeight);

    const int meterTop = dialTop + dialHeight + int(2 * grid.v);
    layOutLinkedView(grid, meterTop);
    layOutUnlinkedView(grid, meterTop);
}

void MixerS1M4::layOutLinkedView(const StripGrid& grid, int top) {
    const int height = int(meterHeight * grid.v);
    const int middle = int(faderWidth * grid.u);
    const int outer = int(25 * grid.u);
    const int gap = int(2 * grid.u);
    const int left = (grid.width - middle - 2 * (gap + outer + int(14 * grid.u))) / 2 + int(14 * grid.u);
    const double excess = faderExcess * grid.v;

    meter(LeftChannel)->setGeometry(left, top, outer, height);
    StripGrid::place(fader(Both), left + outer + gap, top - excess, middle, height + excess);
    meter(RightChannel)->setGeometry(left + outer + gap + middle + gap, top, outer, height);
    StripGrid::placeInProportion(buttons(Both), 20.1 * grid.u, buttonsTop * grid.v, grid.width - 40.2 * grid.u);
}

void MixerS1M4::layOutUnlinkedView(const StripGrid& grid, int top) {
    const int height = int(meterHeight * grid.v);
    const int outer = int(faderWidth * grid.u);
    const int middle = int(42 * grid.u);
    const double margin = 10.5 * grid.u;
    const int left = (grid.width - middle - 2 * (outer + int(margin))) / 2 + int(margin);
    const double faderTop = top - 3.5 * grid.v;
    const double faderHeight = height + faderExcess * grid.v;

    StripGrid::place(fader(Left), left, faderTop, outer, faderHeight);
    stereoMeter()->setGeometry(left + outer, top, middle, height);
    StripGrid::place(fader(Right), left + outer + middle, faderTop, outer, faderHeight);

    const double buttonsWidth = grid.width - 60.2 * grid.u;
    StripGrid::placeInProportion(buttons(Left), margin, buttonsTop * grid.v, buttonsWidth);
    StripGrid::placeInProportion(buttons(Right), buttons(Left)->width() + margin, buttonsTop * grid.v, buttonsWidth);
}
