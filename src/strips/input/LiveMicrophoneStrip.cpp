#include "LiveMicrophoneStrip.h"

#include "HSliderS1M1.h"
#include "PushButtonGroupS1M11.h"
#include "PushButtonGroupS1M2.h"
#include "PushButtonGroupS1M9.h"

namespace {
const QString balanceKey = QStringLiteral("Balance");
}

LiveMicrophoneStrip::LiveMicrophoneStrip(QWidget* parent, const QString& name, Selector kind)
    : MicrophoneStrip(
          parent, name,
          {.stored = {"MIC", "48V", "SOLO", "MUTE", "GAIN", "Balance"}, .sent = {"MIC", "48V", "GAIN", "MUTE"}}),
      mSoloMute(addButtons<PushButtonGroupS1M2>("widgetPushButtonGroup2")),
      mSwitches(addAutoButtons<PushButtonGroupS1M11>(kind == Selector::Shown ? "widgetPushButtonGroup3"
                                                                             : "widgetPushButtonGroup1")) {
    // Selector and balance reach into the margins of the switches, and must lie above them to get their clicks.
    if (kind == Selector::Shown)
        addSelector<PushButtonGroupS1M9>({1, 1});

    connect(addBalance(), &HSliderS1M1::valueChanged, this, [this](float position) {
        save(balanceKey, position);
        announce(balanceKey, numberText(position));
    });
    // The mixer strip takes whole numbers only, and has to get the very position that the slider shows.
    keepValue(*balance(), balanceKey)
        .readAs([this](const QString& key) {
            return float(int(storedDouble(key, balance()->minimum(), balance()->maximum(), 0)));
        })
        .whenForgotten([this] { announce(QStringLiteral("BalanceLoad"), QString()); });
}

QVariant LiveMicrophoneStrip::initialValue(const QString& key) const {
    return key == balanceKey ? balanceDefault() : MicrophoneStrip::initialValue(key);
}

void LiveMicrophoneStrip::restore(const QString& key) {
    if (key != balanceKey) {
        MicrophoneStrip::restore(key);
        return;
    }
    // A text that is no number shows that no balance is known, where reading it as 0 would put the microphone hard
    // left, and the mixer strip learns the same: an empty text.
    const std::optional<float> position = valueOf(balance()).restore();
    announce(QStringLiteral("BalanceLoad"), position ? QString::number(int(*position)) : QString());
}

void LiveMicrophoneStrip::layOutControls(const StripGrid& grid) {
    layOutLevel(grid, 57);
    if (selector())
        StripGrid::placeInProportion(selector(), 48 * grid.u, grid.band + int(3 * grid.v), 38 * grid.u);
    StripGrid::placeInProportion(mSwitches, 38 * grid.u, 22 * grid.v, 60 * grid.u);
    StripGrid::placeInProportion(mSoloMute, 20.1 * grid.u, 82.5 * grid.v, grid.width - 40.2 * grid.u);
}
