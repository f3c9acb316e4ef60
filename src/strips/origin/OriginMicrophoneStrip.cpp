/*
 * Adds the source choice and phantom power to the gain and mute of the base strip. A user's click
 * goes through change(), which stores and sends, while device reports go through adopt().
 * Subclasses must call attachButtons() before values are restored or sent, because the switches
 * are used without a null check. A null selector drops the source from storing, restoring and
 * sending.
 */
#include "OriginMicrophoneStrip.h"

#include "VolumeMeterS1M1.h"

OriginMicrophoneStrip::OriginMicrophoneStrip(QWidget* parent, const QString& name, const NameBand::Look& band)
    : GainStrip(parent, name, {.minimumSize = {80, 220}, .band = band}),
      mMeter(addTextControl<VolumeMeterS1M1>("widgetVolumeMeter")) {}

OriginMicrophoneStrip& OriginMicrophoneStrip::setValueMIC(const QString& source) {
    if (mSelector) {
        showSource(source);
        adopt(sourceKey, source);
    }
    return *this;
}

OriginMicrophoneStrip& OriginMicrophoneStrip::setValue48V(bool on) {
    mSwitches->setOn(phantomKey, on);
    adopt(phantomKey, int(on));
    return *this;
}

OriginMicrophoneStrip& OriginMicrophoneStrip::setVolumeMeter(int level) {
    mMeter->setValue(level);
    return *this;
}

void OriginMicrophoneStrip::attachButtons(ButtonBlock* selector, ButtonBlock* switches) {
    mSelector = selector;
    mSwitches = switches;
    if (selector) {
        connect(selector, &ButtonBlock::stateChanged, this, [this](const QString& button) {
            // One block may serve both roles, and the mute button may be in it as well, so each
            // handler picks out its own buttons by name.
            if (sources.contains(button))
                change(sourceKey, button);
        });
    }
    connect(switches, &ButtonBlock::stateChanged, this, [this](const QString& button) {
        // The page decides the stored form: a bool on the Easy page, a flag text on the Mobile
        // page.
        if (button == phantomKey)
            change(phantomKey, storedPhantom(mSwitches->isOn(phantomKey)));
    });
}

OriginMicrophoneStrip::StoredKeys OriginMicrophoneStrip::storedKeys() const {
    StoredKeys keys;
    if (mSelector)
        keys.append({sourceKey, sources.first()});
    keys.append({phantomKey, false});
    return keys + muteKeys() + gainKeys();
}

void OriginMicrophoneStrip::restoreControls() {
    if (mSelector) {
        if (const std::optional<QString> source = storedChoice(sourceKey, sources).read())
            showSource(*source);
    }
    // Without a usable stored flag the button keeps its present state.
    mSwitches->setOn(phantomKey, storedFlag(phantomKey).orKept(mSwitches->isOn(phantomKey)));
    GainStrip::restoreControls();
}

void OriginMicrophoneStrip::sendValues() {
    // Hiding a strip mutes the input, and leaves its source and phantom power as they are.
    if (isWidgetEnable()) {
        if (mSelector)
            sendChoice(sourceKey, currentSource(), sources);
        sendFlag(phantomKey, mSwitches->isOn(phantomKey));
    }
    // Runs for a hidden strip too: isSilenced() is then true, so the mute goes out as on even if
    // the button is off.
    GainStrip::sendValues();
}
