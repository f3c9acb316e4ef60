/*
 * Sets up the shared ducking window with eight sources, two inputs and a look for the dials, and
 * adds calls that act on both inputs or on a run of sources. The design is built in the
 * constructor and handed to DuckingWindow; later calls go through its switch and its map.
 */
#include "Q91_PrivateWidget1.h"

namespace {

DuckingMap::Design mapDesign() {
    // The order matters: setPlayback3_4BackIsVisible() acts on Playback3_4 and whatever stands
    // after it.
    const QList<DuckingMap::Source> sources{
        {"AUX", {"IN1AUX", "IN2AUX"}, "labelAUX", "AUX"},
        {"BT", {"IN1BT", "IN2BT"}, "labelBT", "BT", {"BT", "蓝牙"}},
        {"OTGIN", {"IN1OTG", "IN2OTG"}, "labelOTG", "OTG IN", {"OTG", "OTG"}},
        {"Playback1_2", {"playback1_2IN1", "playback1_2IN2"}, "labelpb12", "Playback 1/2"},
        {"Playback3_4", {"playback3_4IN1", "playback3_4IN2"}, "labelpb34", "Playback 3/4"},
        {"Playback5_6", {"playback5_6IN1", "playback5_6IN2"}, "labelpb56", "Playback 5/6"},
        {"Playback7_8", {"playback7_8IN1", "playback7_8IN2"}, "labelpb78", "Playback 7/8"},
        {"Playback9_10", {"playback9_10IN1", "playback9_10IN2"}, "labelpb910", "Playback 9/10"},
    };
    return {.sources = sources,
            .inputTranslations = {{{"IN 1", "IN 1"}, {"IN 2", "IN 2"}}},
            .topStretch = 18,
            .titleStretch = 14,
            .bottomStretch = 30,
            .rowSpacing = 0.025};
}

constexpr DuckingDial::Look dialLook{.dialSide = 90, .leftLabelWidth = 35, .labelsAtEdges = false};

} // namespace

Q91_PrivateWidget1::Q91_PrivateWidget1(QWidget* parent, const QString& name)
    : DuckingWindow(mapDesign(), dialLook, name, parent) {}

void Q91_PrivateWidget1::setButtonOFFChecked(bool on, bool viaToggle, bool announce) {
    // The switch is set through IN1 alone, but the work states of both inputs are announced.
    setSwitch(IN1, on, viaToggle);
    if (!announce)
        return;
    announceWorkState(IN1);
    announceWorkState(IN2);
}

void Q91_PrivateWidget1::setPlayback3_4BackIsVisible(bool visible) {
    // With the list above this runs over the indexes 3 to 7, so five rows change.
    for (int source = map().indexOf("Playback3_4"); source < map().sourceCount(); ++source)
        map().setSourceVisible(source, visible);
}
