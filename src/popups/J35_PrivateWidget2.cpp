/*
 * Supplies the design of a ducking pop-up with five sources and a switch for each input, and
 * leaves storing and announcing to DuckingWindow.
 */
#include "J35_PrivateWidget2.h"

namespace {

DuckingMap::Design mapDesign() {
    // The order fixes the bits of the map byte: OTG IN is worth 1 and Playback 7/8 16, so all five
    // make 31.
    const QList<DuckingMap::Source> sources{
        {"OTGIN", {"IN1OTG", "IN2OTG"}, "labelOTG", "OTG IN"},
        {"Playback1_2", {"playback1_2IN1", "playback1_2IN2"}, "labelpb12", "Playback 1/2"},
        {"Playback3_4", {"playback3_4IN1", "playback3_4IN2"}, "labelpb34", "Playback 3/4"},
        {"Playback5_6", {"playback5_6IN1", "playback5_6IN2"}, "labelpb56", "Playback 5/6"},
        {"Playback7_8", {"playback7_8IN1", "playback7_8IN2"}, "labelpb78", "Playback 7/8"},
    };
    return {.sources = sources,
            .switchPerInput = true,
            .topStretch = 5,
            .titleStretch = 7,
            .bottomStretch = 18,
            .rowSpacing = 0.06};
}

constexpr DuckingDial::Look dialLook{.dialSide = 80, .leftLabelWidth = 50, .labelsAtEdges = true};

} // namespace

J35_PrivateWidget2::J35_PrivateWidget2(QWidget* parent, const QString& name)
    : DuckingWindow(mapDesign(), dialLook, name, parent) {}

void J35_PrivateWidget2::setSwitchOf(Input input, bool on, bool viaToggle, bool announce) {
    setSwitch(input, on, viaToggle);
    // Follows setSwitch(), which records the switch text that the work state is derived from.
    if (announce)
        announceWorkState(input);
}
