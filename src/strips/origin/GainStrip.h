#pragma once

#include "ButtonBlock.h"
#include "ChannelStrip.h"
#include "GainLane.h"
#include "ValueControl.h"

#include <functional>
#include <limits>

/// A channel strip with a gain and a mute: the mechanism of the origin, output and loopback strips.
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

    /// Whether a muted or hidden strip sends a fixed gain instead of the control's.
    GainStrip& setMuteAffectGain(bool affects) {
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
            lane.showMute(on);
            this->adopt(lane.muteKey(), int(on));
        }
        return *this;
    }

protected:
    using StoredKeys = typename ChannelStrip<Base>::StoredKeys;

    GainStrip(QWidget* parent, const QString& name, const StripFace::Look& look)
        : ChannelStrip<Base>(parent, name, look) {}

    /// Creates a control that follows the strip's font.
    template <typename Control>
    Control* addTextControl(const char* objectName) {
        auto* control = this->template addControl<Control>(objectName);
        mFontSetters.append([control](const QFont& font) { control->setFont(font); });
        return control;
    }

    void addLane(const GainLane& lane) {
        mLanes.append(lane);
        QObject::connect(lane.control, &ValueControl::valueChanged, this,
                         [this, lane](float gain) { changeGain(lane, gain); });
        QObject::connect(lane.buttons, &ButtonBlock::stateChanged, this, [this, lane](const QString& button) {
            if (button == GainLane::muteButton)
                change(lane.muteKey(), lane.isMuted());
        });
    }

    const QList<GainLane>& lanes() const { return mLanes; }
    const GainLane& mainLane() const { return mLanes.first(); }

    /// Stores what the user changed, and sends it.
    void change(const QString& key, const QVariant& value) {
        this->save(key, value);
        this->updateAttribute();
    }

    /// The new gain goes out first, so that the channel never opens at the old one.
    void changeGain(const GainLane& lane, float gain) {
        change(lane.gainKey(), lane.stored(gain));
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

    /// Whether a gain outside the range is clamped or refused is the control's to decide.
    virtual float storedGain(const GainLane& lane) const {
        constexpr double anyGain = std::numeric_limits<float>::max();
        return float(this->storedDouble(lane.gainKey(), -anyGain, anyGain));
    }

    virtual void sendGain() { this->announceIfChanged(mainLane().gainKey(), gainText(mainLane())); }

    StoredKeys storedKeys() const override { return gainKeys() + muteKeys(); }

    void restoreControls() override {
        for (const GainLane& lane : lanes()) {
            lane.showGain(storedGain(lane));
            lane.showMute(this->storedFlag(lane.muteKey()));
        }
    }

    void sendValues() override {
        sendGain();
        for (const GainLane& lane : lanes())
            this->announceIfChanged(lane.muteKey(), flagText(isSilenced(lane)));
    }

    void applyFont(const QFont& font) override {
        for (const auto& setFont : std::as_const(mFontSetters))
            setFont(font);
    }

private:
    QList<GainLane> mLanes;
    QList<std::function<void(const QFont&)>> mFontSetters;
    float mGainWidgetDisable = -88;
    bool mMuteAffectGain = false;
    bool mGainAffectMute = false;
};
