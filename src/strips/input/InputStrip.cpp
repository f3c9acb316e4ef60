#include "InputStrip.h"

#include "Dial.h"
#include "PopupButton.h"

#include <algorithm>
#include <limits>

namespace {

const QString antiKey = QStringLiteral("ANTI");

bool isPopupButton(const QString& button) {
    static const QStringList names{"EQ", "DUCKING", "NC", "COMP", "EXP"};
    return names.contains(button);
}

} // namespace

InputStrip& InputStrip::setGain(float gain) {
    mDial->setValue(gain);
    return *this;
}

InputStrip& InputStrip::setGainLock(bool lock) {
    mDial->setMovable(!lock);
    return *this;
}

InputStrip& InputStrip::setGainDefault(float gain) {
    mDial->setDefault(gain);
    return *this;
}

InputStrip& InputStrip::setMuteAffectGain(bool affects) {
    mMuteAffectGain = affects;
    return *this;
}

InputStrip& InputStrip::setGainWidgetDisable(float gain) {
    mGainWidgetDisable = gain;
    return *this;
}

InputStrip& InputStrip::setGainAffectMute(bool affects) {
    mGainAffectMute = affects;
    return *this;
}

InputStrip& InputStrip::setValueGAIN(float gain) {
    mDial->setValue(gain);
    adopt(gainKey, gain);
    return *this;
}

InputStrip& InputStrip::setValueMUTE(bool on) {
    lastSent().record(muteKey, flagText(on));
    setMuteState(on);
    if (doMute())
        save(muteKey, int(on));
    return *this;
}

void InputStrip::turnGain(float gain) {
    save(gainKey, gain);
    updateAttribute();
    if (mGainAffectMute && getMuteState())
        setMuteClicked(false);
}

InputStrip& InputStrip::showSwitch(const QString& button, bool on) {
    if (ButtonBlock* block = blockWith(button))
        block->setOn(button, on);
    return *this;
}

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
    return blockWith(key) ? QVariant(false) : QVariant();
}

QString InputStrip::currentText(const QString& key) const {
    const bool enabled = isWidgetEnable();
    const bool silenced = !enabled || getMuteState();
    if (key == gainKey)
        return numberText(mMuteAffectGain && silenced ? mGainWidgetDisable : mDial->value());
    return flagText(key == muteKey ? silenced : enabled && isOn(key));
}

void InputStrip::restore(const QString& key) {
    // Whether a gain outside the range is clamped or refused is the dial's to decide.
    constexpr double anyGain = std::numeric_limits<float>::max();
    if (key == gainKey)
        mDial->setValue(float(storedDouble(key, -anyGain, anyGain)));
    else
        showSwitch(key, storedFlag(key));
}

void InputStrip::applyFont(const QFont& font) {
    mDial->setFont(font);
    for (ButtonBlock* block : std::as_const(mBlocks))
        block->setFont(font);
}

InputStrip::StoredKeys InputStrip::echoedKeys() const {
    StoredKeys keys = storedKeys();
    keys.removeIf([this](const StoredKey& stored) { return mKeys.unechoed.contains(stored.key); });
    return keys;
}

void InputStrip::restoreControls() {
    for (const StoredKey& stored : storedKeys())
        restore(stored.key);
    loadSoloMuteState(true, storedFlag(soloKey), false, false, storedFlag(muteKey), false, false);
}

void InputStrip::sendValues() {
    // A hidden strip is muted and in phase, and leaves its source and phantom power as they are.
    static const QStringList sentWhileHidden{gainKey, muteKey, antiKey};
    for (const StoredKey& sent : withInitialValues(isWidgetEnable() ? mKeys.sent : sentWhileHidden))
        announceIfChanged(sent.key, currentText(sent.key));
}

void InputStrip::attachDial(Dial* dial) {
    mDial = dial;
    dial->showCircle(false);
    connect(dial, &Dial::valueChanged, this, &InputStrip::turnGain);
}

void InputStrip::attachButtons(ButtonBlock* buttons) {
    mBlocks.append(buttons);
    connect(buttons, &ButtonBlock::stateChanged, this, &InputStrip::handleButton);
    connect(buttons, &ButtonBlock::mouseClickEvent, this, &InputStrip::handleButton);
}

/// The report is a state or, from a pop-up button, also a click kind.
void InputStrip::handleButton(const QString& button, const QString& report) {
    const bool on = report.toInt() != 0;
    if (isPopupButton(button)) {
        if (const QString word = popupButtonWord(report); !word.isEmpty())
            announce(button, word);
    } else if (button == soloKey) {
        doSolo();
        save(button, on);
    } else if (button == muteKey) {
        if (doMute())
            save(button, on);
        updateAttribute();
    } else if (mKeys.sent.contains(button)) {
        // Workspace files have ANTI as a bool, but 48V and INST as the texts "0" and "1".
        save(button, button == antiKey ? QVariant(on) : QVariant(report));
        updateAttribute();
    }
}

ButtonBlock* InputStrip::blockWith(const QString& button) const {
    const auto found = std::find_if(mBlocks.begin(), mBlocks.end(),
                                    [&button](const ButtonBlock* block) { return block->button(button); });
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
