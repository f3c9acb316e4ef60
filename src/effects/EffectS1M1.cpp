/*
 * Ties a gain dial to the strip's route, type and mute. Two flags, both off at first, link gain
 * and mute: one lets the dial release the mute, the other lets a silenced strip send a substitute
 * gain. The setters return the strip so that calls can be chained, and sendValues() reads the
 * flags and the dial afresh at each call.
 */
#include "EffectS1M1.h"

#include "DialS1M3.h"
#include "PushButtonS1M4.h"
#include "StoredFloat.h"

namespace {
const QString gainKey = QStringLiteral("GAIN");
}

EffectS1M1::EffectS1M1(QWidget* parent, const QString& name)
    : RoutedEffectStrip(parent, name, {80, 220}, {"NCChannel", {"IN1", "IN2", "IN12"}},
                        {"NCType", {"OFF", "NC1", "NC2", "NC3"}}) {
    setObjectName("EffectS1M1");
    resize(140, 280);
    addChoiceButtons<PushButtonS1M4>();
    dial().setRange(-90, 0).setDefault(0).setValue(0).showInfinitesimal(true);
    attachDial(gainKey, &dial());
    // The flag is read when the signal arrives, so setGainAffectMute() also works after
    // construction.
    connect(&dial(), &DialS1M3::valueChanged, this, [this] {
        if (mGainAffectMute)
            releaseMute();
    });
}

EffectS1M1& EffectS1M1::setGain(float gain) {
    dial().setValue(gain);
    return *this;
}

EffectS1M1& EffectS1M1::setGainLock(bool lock) {
    dial().setMovable(!lock);
    return *this;
}

EffectS1M1& EffectS1M1::setGainRange(float minimum, float maximum) {
    dial().setRange(minimum, maximum);
    return *this;
}

EffectS1M1& EffectS1M1::setGainDefault(float gain) {
    dial().setDefault(gain);
    return *this;
}

EffectS1M1& EffectS1M1::setMuteAffectGain(bool affects) {
    mMuteAffectGain = affects;
    return *this;
}

EffectS1M1& EffectS1M1::setGainWidgetDisable(float gain) {
    mGainWidgetDisable = gain;
    return *this;
}

EffectS1M1& EffectS1M1::setGainAffectMute(bool affects) {
    mGainAffectMute = affects;
    return *this;
}

EffectS1M1& EffectS1M1::setValueNCChannel(const QString& route) {
    adoptRoute(route);
    return *this;
}

EffectS1M1& EffectS1M1::setValueNCType(const QString& type) {
    adoptType(type);
    return *this;
}

EffectS1M1& EffectS1M1::setValueGAIN(float gain) {
    adoptDial(gainKey, dial(), gain);
    return *this;
}

EffectS1M1::StoredKeys EffectS1M1::storedKeys() const {
    // This gain default stays 0: setGainDefault() changes the dial's default, not the stored one.
    return choiceKeys() + StoredKeys{{gainKey, 0}, {muteKey, false}};
}

void EffectS1M1::restoreControls() {
    restoreButtons();
    restoreDial(dial());
}

void EffectS1M1::sendValues() {
    // A disabled strip holds back its choices, but goes on to its gain and its mute.
    if (isWidgetEnable())
        sendChoices();
    // With mMuteAffectGain on and the dial at -20, a muted or disabled strip sends
    // mGainWidgetDisable, -88 unless changed. The dial itself stays at -20, so the next call after
    // unmuting sends that again.
    const bool silenced = !isWidgetEnable() || isMutePressed();
    // The gain that a mute silences follows the mute, and is held back with it.
    if (!(mMuteAffectGain && isMuteHeldBack()))
        sendNumber(valueOf(&dial()), mMuteAffectGain && silenced ? mGainWidgetDisable : dial().value());
    sendMute();
}
