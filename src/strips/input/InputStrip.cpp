/*
 * Links the strip's dial and button blocks to the workspace and the device, with a button's name
 * as the key throughout. Loading runs through restoreControls(), sending through sendValues(), and
 * clicks enter at handleButton(). Reports from the device go through the setValue methods and
 * adoptSwitch(). Keys without a control are filtered out by withInitialValues(), so one key list
 * can serve a whole family.
 */
#include "InputStrip.h"

#include "Dial.h"
#include "PopupButton.h"

#include <algorithm>

namespace {
const QString antiKey = QStringLiteral("ANTI");
}

InputStrip& InputStrip::setGain(float gain) {
    mDial->setValue(gain);
    return *this;
}

InputStrip& InputStrip::setGainLock(bool lock) {
    mDial->setMovable(!lock);
    return *this;
}

InputStrip& InputStrip::setValueGAIN(float gain) {
    GainStrip::setValueGAIN(gain);
    return *this;
}

InputStrip& InputStrip::setValueMUTE(bool on) {
    GainStrip::setValueMUTE(on);
    return *this;
}

InputStrip& InputStrip::showSwitch(const QString& button, bool on) {
    if (ButtonBlock* block = blockWith(button))
        block->setOn(button, on);
    return *this;
}

// Unlike showSwitch(), this also adopts the value, as 0 or 1, but only if the strip has the
// button.
InputStrip& InputStrip::adoptSwitch(const QString& button, bool on) {
    if (ButtonBlock* block = blockWith(button)) {
        block->setOn(button, on);
        adopt(button, int(on));
    }
    return *this;
}

QVariant InputStrip::initialValue(const QString& key) const {
    if (key == gainKey)
        return mDial->defaultValue();
    // An invalid QVariant marks a missing control, which withInitialValues() drops; false is a
    // real initial value.
    return blockWith(key) ? QVariant(false) : QVariant();
}

QString InputStrip::currentText(const QString& key) const {
    if (key == gainKey)
        return gainText(mainLane());
    // A hidden strip reports its switches as off whatever they show, while MUTE follows the lane's
    // silenced state.
    return flagText(key == muteKey ? isSilenced(mainLane()) : isWidgetEnable() && isOn(key));
}

void InputStrip::restore(const QString& key) {
    // Where the workspace holds no flag, the button keeps what it shows.
    showSwitch(key, storedFlag(key).orKept(isOn(key)));
}

bool InputStrip::isUnreadKey(const QString& key) const {
    return key == gainKey ? !valueOf(mainLane().control).knows() : isUnreadFlag(key);
}

InputStrip::StoredKeys InputStrip::echoedKeys() const {
    StoredKeys keys = storedKeys();
    keys.removeIf([this](const StoredKey& stored) { return mKeys.unechoed.contains(stored.key); });
    return keys;
}

int InputStrip::storedSolos(const QString& /*mix*/) const {
    return int(storedSolo());
}

bool InputStrip::storedSolo() const {
    return blockWith(soloKey) && storedFlag(soloKey).orKept(getSoloState());
}

void InputStrip::restoreControls() {
    GainStrip::restoreControls();
    // The base goes first because restore() may rely on the gain being set.
    for (const StoredKey& stored : storedKeys())
        restore(stored.key);
    // SOLO and MUTE are passed together, each falling back to the shown state if no flag is
    // stored.
    loadSoloMuteState(true, storedSolo(), false, false, storedFlag(muteKey).orKept(getMuteState()), false, false);
}

void InputStrip::sendValues() {
    // A hidden strip is muted and in phase, and leaves its source and phantom power as they are.
    static const QStringList sentWhileHidden{gainKey, muteKey, antiKey};
    // The key order is the sending order, and keys without a control are skipped.
    for (const StoredKey& sent : withInitialValues(isWidgetEnable() ? mKeys.sent : sentWhileHidden)) {
        const QString text = currentText(sent.key);
        // A value is announced only if the recording call returns true; the gain has its own call
        // because it belongs to a lane.
        if (sent.key == gainKey ? recordGain(sent.key, text, mainLane())
                                : recordUnlessUnread(sent.key, text, isUnreadKey(sent.key)))
            announce(sent.key, text);
    }
}

void InputStrip::attachDial(Dial* dial) {
    mDial = dial;
    dial->showCircle(false);
}

void InputStrip::attachButtons(ButtonBlock* buttons) {
    mBlocks.append(buttons);
    // The lane takes the dial as it is now, so addDial() must precede addButtons(). Only a block
    // with MUTE forms a lane.
    if (buttons->button(muteKey))
        addLane({mDial, buttons});
    connect(buttons, &ButtonBlock::stateChanged, this, &InputStrip::handleButton);
    announcePopupButtons(*this, *buttons);
}

void InputStrip::handleButton(const QString& button, const QString& state) {
    const bool on = state.toInt() != 0;
    // MUTE takes neither branch, as its block was handed to GainStrip through addLane().
    if (button == soloKey) {
        doSolo();
        save(button, on);
        // What a load held back goes out now, or the soloed channel could stay silent.
        updateAttribute();
    } else if (button != muteKey && mKeys.sent.contains(button)) {
        // Workspace files have ANTI as a bool, but 48V and INST as the texts "0" and "1".
        change(button, button == antiKey ? QVariant(on) : QVariant(state));
    }
}

ButtonBlock* InputStrip::blockWith(const QString& button) const {
    const auto found = std::find_if(mBlocks.begin(), mBlocks.end(),
                                    [&button](const ButtonBlock* block) { return block->button(button); });
    // The first block added wins if two have the button; null means that none has it.
    return found == mBlocks.end() ? nullptr : *found;
}

bool InputStrip::isOn(const QString& button) const {
    const ButtonBlock* block = blockWith(button);
    return block && block->isOn(button);
}

InputStrip::StoredKeys InputStrip::withInitialValues(const QStringList& keys) const {
    StoredKeys present;
    for (const QString& key : keys) {
        if (const QVariant initial = initialValue(key); initial.isValid())
            present.append({key, initial});
    }
    return present;
}
