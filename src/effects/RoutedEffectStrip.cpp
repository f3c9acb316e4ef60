/*
 * Runs a strip with a meter, a dial, a mute button and one block of buttons that serves two
 * choices, the route and the type. A user's change goes through change(), which saves it and calls
 * updateAttribute(); a value from the device goes through the adopt methods, which show it and
 * store it. The restore methods bring stored values back to the controls, and the send methods
 * pass them on. A subclass must call attachChoiceButtons() before anything touches mChoices,
 * including fonts and layout, and attachDial() for each dial whose value is to be kept.
 */
#include "RoutedEffectStrip.h"

#include "DialS1M3.h"
#include "PushButtonS1M7.h"
#include "StoredFloat.h"
#include "VolumeMeterS1M1.h"

#include <utility>

RoutedEffectStrip::RoutedEffectStrip(QWidget* parent, const QString& name, QSize minimumSize, Choice route, Choice type)
    : ChannelStrip(parent, name, {.minimumSize = minimumSize}), mRoute(std::move(route)), mType(std::move(type)),
      mMeter(addControl<VolumeMeterS1M1>("widgetVolumeMeter")), mDial(addControl<DialS1M3>("widgetDial")),
      mMute(addControl<PushButtonS1M7>("widgetPushButtonGroup2")) {
    mMeter->setWidthRatio(23, 30, 6, 35);
    mMeter->setScaleLineHidden(true);
    mDial->showCircle(false);
    connect(mMute, &ButtonBlock::stateChanged, this, [this] { change(muteKey, isMutePressed()); });
}

RoutedEffectStrip& RoutedEffectStrip::setVolumeMeter(int level) {
    mMeter->setValue(level);
    return *this;
}

RoutedEffectStrip& RoutedEffectStrip::setVolumeMeterClear() {
    mMeter->setMeterClear();
    return *this;
}

RoutedEffectStrip& RoutedEffectStrip::setVolumeMeterSlip() {
    mMeter->setMeterSlip();
    return *this;
}

RoutedEffectStrip& RoutedEffectStrip::setValueMUTE(bool on) {
    mMute->setOn(muteKey, on);
    adopt(muteKey, int(on));
    return *this;
}

// The key is captured by value, as the connection outlives this call.
void RoutedEffectStrip::attachDial(const QString& key, DialS1M3* dial) {
    connect(dial, &DialS1M3::valueChanged, this, [this, key](float value) { change(key, value); });
    keepValue(*dial, key).readAs([this](const QString& stored) { return storedFloat(*this, stored); });
}

// The block reports only a word, and the word decides the key: one of the route's words is saved
// as the route, any other as the type. The two lists must therefore share no word, or the route
// would take it.
void RoutedEffectStrip::attachChoiceButtons(ButtonBlock* buttons) {
    mChoices = buttons;
    connect(buttons, &ButtonBlock::stateChanged, this,
            [this](const QString& word) { change(mRoute.words.contains(word) ? mRoute.key : mType.key, word); });
}

bool RoutedEffectStrip::isMutePressed() const {
    return mMute->isOn(muteKey);
}

void RoutedEffectStrip::releaseMute() {
    if (isMutePressed())
        mMute->setClicked(muteKey, false);
}

void RoutedEffectStrip::adoptDial(const QString& key, DialS1M3& dial, float value) {
    dial.setValue(value);
    adopt(key, value);
}

void RoutedEffectStrip::adoptChoice(const Choice& choice, const QString& word) {
    showChoice(choice, word);
    adopt(choice.key, word);
}

// A word outside the list lights the first button instead, so the list must not be empty.
void RoutedEffectStrip::showChoice(const Choice& choice, const QString& word) {
    mChoices->setOn(choice.words.contains(word) ? word : choice.words.first(), true);
}

// Saving comes first, so that whatever updateAttribute() leads to finds the new value in the
// workspace.
void RoutedEffectStrip::change(const QString& key, const QVariant& value) {
    save(key, value);
    updateAttribute();
}

// Pairs each key with the first word of its list, the same word that showChoice() and
// shownChoice() fall back on.
RoutedEffectStrip::StoredKeys RoutedEffectStrip::choiceKeys() const {
    return {{mRoute.key, mRoute.words.first()}, {mType.key, mType.words.first()}};
}

// A choice or a flag that the workspace holds none of its kind for keeps its buttons as they stand, and no send carries
// it until the user or the device sets it: the device keeps its own.

void RoutedEffectStrip::restoreButtons() {
    for (const Choice* choice : {&mRoute, &mType}) {
        if (const std::optional<QString> word = storedChoice(choice->key, choice->words).read())
            showChoice(*choice, *word);
    }
    if (const std::optional<bool> on = storedFlag(muteKey).read())
        mMute->setOn(muteKey, *on);
}

void RoutedEffectStrip::sendChoices() {
    for (const Choice* choice : {&mRoute, &mType}) {
        const Stored<QString> word = storedChoice(choice->key, choice->words);
        if (word.isRead())
            announceIfChanged(choice->key, word.orKept(shownChoice(*choice)));
    }
}

// Finds the kept value by the dial's address, so the dial must have been through attachDial().
void RoutedEffectStrip::restoreDial(const ValueControl& dial) {
    valueOf(&dial).restore();
}

// A disabled strip is sent as muted even while its button is released; the button itself is left
// alone.
void RoutedEffectStrip::sendMute() {
    sendFlag(muteKey, !isWidgetEnable() || isMutePressed());
}

bool RoutedEffectStrip::isMuteHeldBack() const {
    return isUnreadFlag(muteKey);
}

// Goes through the words in list order and returns the first whose button is on. With none on it
// returns the first word, so the result is never empty.
QString RoutedEffectStrip::shownChoice(const Choice& choice) const {
    for (const QString& word : choice.words) {
        if (mChoices->isOn(word))
            return word;
    }
    return choice.words.first();
}

void RoutedEffectStrip::applyFont(const QFont& font) {
    mMeter->setFont(font);
    mChoices->setFont(font);
    mDial->setFont(font);
    mMute->setFont(font);
}

// The meter and the choice buttons stand side by side below the band, with the dial and then the
// mute button under them at full width. Each length is cut to whole pixels before it is added, so
// that neighbours build on the real edges: with u at 2.5 the meter starts at 32 and is 80 wide,
// and after a gap of 15 the buttons start at 127.
void RoutedEffectStrip::layOutControls(const StripGrid& grid) {
    const int meterLeft = int(13 * grid.u);
    const int meterWidth = int(32 * grid.u);
    const int meterHeight = int(58 * grid.v);
    const int dialTop = grid.band + meterHeight + int(grid.v);
    const int dialHeight = int(18 * grid.v);

    mMeter->setGeometry(meterLeft, grid.band, meterWidth, meterHeight);
    mChoices->setGeometry(meterLeft + meterWidth + int(6 * grid.u), grid.band, int(42 * grid.u), meterHeight);
    mDial->setGeometry(0, dialTop, grid.width, dialHeight);
    mMute->setGeometry(0, dialTop + dialHeight + int(4 * grid.v), grid.width, int(6 * grid.v));
}
