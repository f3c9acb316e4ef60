#pragma once

#include "ButtonBlock.h"
#include "ChannelStrip.h"
#include "GainLane.h"
#include "ValueControl.h"

#include <algorithm>
#include <limits>

/// A channel strip with a gain and a mute: the mechanism of the input, origin, output and loopback strips.
///
/// It stores, restores and sends the lanes that its family adds. Most strips have one; the first is the main one.
template <typename Base>
class GainStrip : public ChannelStrip<Base> {
public:
    /// The gain of a double click and of a new workspace. Set the range first.
    GainStrip& setGainDefault(float gain) {
        mainLane().setDefault(gain);
        return *this;
    }

    /// Whether changing the gain unmutes the strip.
    GainStrip& setGainAffectMute(bool affects) {
        mGainAffectMute = affects;
        return *this;
    }

    /// Whether a muted or hidden strip sends a fixed gain instead of the control's. Add the lanes first.
    GainStrip& setMuteAffectGain(bool affects) {
        Q_ASSERT(!mLanes.isEmpty());
        if (affects && !mMuteAffectGain) {
            // The device has no mute of its own here, and reports none: a recall changes it without telling.
            for (const GainLane& lane : lanes())
                this->keepChoice(*lane.buttons, QStringList{lane.muteKey()});
        }
        mMuteAffectGain = affects;
        return *this;
    }

    /// That fixed gain.
    GainStrip& setGainWidgetDisable(float gain) {
        mGainWidgetDisable = gain;
        return *this;
    }

    // What the device reports: shown and stored, never sent back.
    GainStrip& setValueGAIN(float gain) {
        for (const GainLane& lane : lanes()) {
            lane.showGain(gain);
            this->adopt(lane.gainKey(), gain);
        }
        return *this;
    }

    GainStrip& setValueMUTE(bool on) {
        for (const GainLane& lane : lanes()) {
            this->lastSent().record(lane.muteKey(), flagText(on));
            lane.showMute(on);
            if (acceptMute())
                this->save(lane.muteKey(), int(on));
        }
        return *this;
    }

protected:
    using StoredKeys = typename ChannelStrip<Base>::StoredKeys;

    GainStrip(QWidget* parent, const QString& name, const StripFace::Look& look)
        : ChannelStrip<Base>(parent, name, look) {}

    void addLane(const GainLane& lane) {
        mLanes.append(lane);
        this->keepValue(*lane.control, lane.gainKey()).readAs([this, lane](const QString&) {
            return storedGain(lane);
        });
        QObject::connect(lane.control, &ValueControl::valueChanged, this,
                         [this, lane](float gain) { changeGain(lane, gain); });
        QObject::connect(lane.buttons, &ButtonBlock::stateChanged, this, [this, lane](const QString& button) {
            if (button == GainLane::muteButton)
                changeMute(lane);
        });
    }

    const QList<GainLane>& lanes() const { return mLanes; }
    const GainLane& mainLane() const { return mLanes.first(); }

    /// The new gain goes out first, so that the channel never opens at the old one. Where the gain carries the mute,
    /// it goes out with the mute as shown.
    void changeGain(const GainLane& lane, float gain) {
        if (mMuteAffectGain)
            this->takeShownFlag(lane.muteKey(), lane.isMuted(), gainCarriers(lane));
        this->change(lane.gainKey(), lane.stored(gain));
        if (mGainAffectMute && lane.side.isEmpty() && lane.isMuted())
            lane.buttons->setClicked(GainLane::muteButton, false);
    }

    bool isSilenced(const GainLane& lane) const { return !this->isWidgetEnable() || lane.isMuted(); }

    /// The gain that the device is to get for a lane.
    QString gainText(const GainLane& lane) const {
        return numberText(mMuteAffectGain && isSilenced(lane) ? mGainWidgetDisable : lane.gain());
    }

    StoredKeys gainKeys() const {
        StoredKeys keys;
        for (const GainLane& lane : lanes())
            keys.append({lane.gainKey(), lane.stored(mainLane().control->defaultValue())});
        return keys;
    }

    StoredKeys muteKeys() const {
        StoredKeys keys;
        for (const GainLane& lane : lanes())
            keys.append({lane.muteKey(), false});
        return keys;
    }

    /// The attributes that carry a lane's gain, and its mute where that silences through the gain.
    virtual QStringList gainCarriers(const GainLane& lane) const { return {lane.gainKey()}; }

    /// Runs after a MUTE has changed, and returns whether its new state is to be stored.
    virtual bool acceptMute() { return true; }

    virtual void sendGain() {
        const QString gain = gainText(mainLane());
        if (recordGain(mainLane().gainKey(), gain, mainLane()))
            this->announce(mainLane().gainKey(), gain);
    }

    /// Records what an attribute carries of a lane's gain, and returns whether to send it: see recordUnlessUnread().
    /// Where the mute is carried by the gain, a mute that is no flag leaves the attribute unknown whatever the fader
    /// holds, and the fixed gain of a silenced lane goes out whatever the fader holds.
    bool recordGain(const QString& attribute, const QString& gain, const GainLane& lane) {
        if (mMuteAffectGain && (isSilenced(lane) || this->isUnreadFlag(lane.muteKey())))
            return this->recordForFlag(attribute, gain, lane.muteKey());
        return this->recordFor(attribute, gain, this->valueOf(lane.control));
    }

    StoredKeys storedKeys() const override { return gainKeys() + muteKeys(); }

    void restoreControls() override {
        for (const GainLane& lane : lanes()) {
            this->valueOf(lane.control).restore();
            lane.showMute(this->storedFlag(lane.muteKey()).orKept(lane.isMuted()));
        }
    }

    void sendValues() override {
        sendGain();
        for (const GainLane& lane : lanes())
            this->sendFlag(lane.muteKey(), isSilenced(lane));
    }

private:
    void changeMute(const GainLane& lane) {
        const bool muted = lane.isMuted();
        if (acceptMute())
            this->save(lane.muteKey(), muted);
        this->updateAttribute();
    }

    float storedGain(const GainLane& lane) const {
        if (lane.isWhole())
            return this->storedWholeFor(lane.gainKey(), *lane.control);
        // Whether a gain outside the range is clamped or refused is the control's to decide.
        constexpr double anyGain = std::numeric_limits<float>::max();
        // A damaged gain is the default where that is quieter than 0 dB, which would be a blast in the headphones.
        const float quiet = std::min(mainLane().control->defaultValue(), 0.F);
        return float(this->storedDouble(lane.gainKey(), -anyGain, anyGain, quiet));
    }

    QList<GainLane> mLanes;
    float mGainWidgetDisable = -88;
    bool mMuteAffectGain = false;
    bool mGainAffectMute = false;
};
