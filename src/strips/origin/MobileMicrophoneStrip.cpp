/*
 * Builds the Mobile page's microphone strip around a dial and ties it to the automatic gain. Meter
 * levels go to the meter and also to the auto-gain flow as samples; the gains it finds come back
 * by signal into the main lane's key. The buttons must be attached before the popup buttons and
 * the flow are hooked up, since both use switches().
 */
#include "MobileMicrophoneStrip.h"

#include "DialS1M5.h"
#include "MobileColumn.h"
#include "PopupButton.h"
#include "PushButtonGroupS1M11.h"
#include "PushButtonGroupS1M4.h"
#include "PushButtonGroupS1M9.h"
#include "VolumeMeterS1M1.h"

namespace {
// Button names; "EQ" is also the attribute that announceFirstUse() sends.
const QString equalizerButton = QStringLiteral("EQ");
const QString duckingButton = QStringLiteral("DUCKING");
} // namespace

// The flow is built from the dial, so mDial has to stay declared ahead of mAutoGain in the class.
MobileMicrophoneStrip::MobileMicrophoneStrip(QWidget* parent, const QString& name, Selector selector)
    : OriginMicrophoneStrip(parent, name, {}), mDial(addTextControl<DialS1M5>("widgetDial")), mAutoGain(*this, *mDial) {
    meter()->setWidthRatio(23, 30, 6, 35);
    meter()->setHeightRatio(8, 3, 2, 2, 85, 0);
    meter()->setScaleLineHidden(true);
    mDial->showCircle(false).showSign(true);
    addLane({mDial, addTextControl<PushButtonGroupS1M4>("widgetPushButtonGroup2")});

    ButtonBlock* choice = selector == Selector::Shown ? addSelector() : nullptr;
    attachButtons(choice, addTextControl<PushButtonGroupS1M11>("widgetPushButtonGroup3"));
    announcePopupButtons(*this, *switches());

    mAutoGain.openFrom(*switches());
    // A turned gain takes the path of a user's change: stored, sent and, if the strip is set so,
    // unmuting it. A kept gain is only saved.
    connect(&mAutoGain, &AutoGainFlow::gainTurned, this, [this](float gain) { changeGain(mainLane(), gain); });
    connect(&mAutoGain, &AutoGainFlow::gainKept, this, [this](float gain) { save(mainLane().gainKey(), gain); });
}

MobileMicrophoneStrip& MobileMicrophoneStrip::setGainRange(float minimum, float maximum) {
    mDial->setRange(minimum, maximum);
    return *this;
}

MobileMicrophoneStrip& MobileMicrophoneStrip::setVolumeMeter(int level) {
    OriginMicrophoneStrip::setVolumeMeter(level);
    mAutoGain.sampleLevel(level);
    return *this;
}

MobileMicrophoneStrip& MobileMicrophoneStrip::setAutoGainChannelString(QHash<QString, QString> words) {
    mAutoGain.setChannelString(std::move(words));
    return *this;
}

MobileMicrophoneStrip& MobileMicrophoneStrip::setValueEQ(bool on) {
    switches()->setOn(equalizerButton, on);
    return *this;
}

MobileMicrophoneStrip& MobileMicrophoneStrip::setValueDucking(bool on) {
    switches()->setOn(duckingButton, on);
    return *this;
}

void MobileMicrophoneStrip::AppSettingsChanged(const QString& /*objectName*/, const QString& attribute,
                                               const QString& value) {
    // Other settings have no effect on this strip.
    if (attribute == u"Language")
        mAutoGain.changeLanguage(value);
}

void MobileMicrophoneStrip::announceFirstUse() {
    announce(equalizerButton, QStringLiteral("Off"));
}

void MobileMicrophoneStrip::applyFont(const QFont& font) {
    OriginMicrophoneStrip::applyFont(font);
    // The flow is not made by addTextControl(), so the base class does not reach it with the font.
    mAutoGain.setFont(font);
}

void MobileMicrophoneStrip::layOutControls(const StripGrid& grid) {
    MobileColumn::place(grid, meter(), 8, 32, mDial);
    // Null on a strip without the source choice.
    if (selector())
        StripGrid::placeInProportion(selector(), 48 * grid.u, 2 * grid.band, 38 * grid.u);
    StripGrid::placeInProportion(switches(), 38 * grid.u, 32.5 * grid.v, 60 * grid.u);
    // The block is centred: 40.2 is twice the left margin of 20.1.
    StripGrid::placeInProportion(mainLane().buttons, 20.1 * grid.u, 87 * grid.v, grid.width - 40.2 * grid.u);
}

ButtonBlock* MobileMicrophoneStrip::addSelector() {
    auto* choice = addTextControl<PushButtonGroupS1M9>("widgetPushButtonGroup1");
    // Square, unlike on the other pages.
    choice->setMinimumSize(1, 1);
    return choice;
}
