#pragma once

#include "ChannelStrip.h"
#include "MixTerms.h"
#include "MixerBase.h"
#include "StereoMeters.h"

#include <array>

class ButtonBlock;
class IntegerSlider;

/// The mechanism of every mixer strip: faders and buttons that are stored per mix, and four terms that are worked
/// out from them, from the controls for the current mix and from the workspace for the others.
///
/// It starts with the fader of both channels between its two meters. A family adds what else it has.
class MixerStrip : public ChannelStrip<MixerBase> {
    Q_OBJECT

public:
    /// A channel's level in tenths of a dB, before the fader.
    MixerStrip& setVolumeMeterLeft(int level);
    MixerStrip& setVolumeMeterRight(int level);
    MixerStrip& setVolumeMeterLeftClear();
    MixerStrip& setVolumeMeterLeftSlip();
    MixerStrip& setVolumeMeterRightClear();
    MixerStrip& setVolumeMeterRightSlip();

    void handleFieldMixerChanged(const QString& mix) override;
    int storedSolos(const QString& mix) const override;

    // A button that the strip lacks is off, and stays so.
    void setSoloState(bool state) override { mControls[Both].solo.show(state); }
    void setSoloStateLeft(bool state) override { mControls[Left].solo.show(state); }
    void setSoloStateRight(bool state) override { mControls[Right].solo.show(state); }
    void setMuteState(bool state) override { mControls[Both].mute.show(state); }
    void setMuteStateLeft(bool state) override { mControls[Left].mute.show(state); }
    void setMuteStateRight(bool state) override { mControls[Right].mute.show(state); }
    void setSoloClicked(bool state) override { mControls[Both].solo.click(state); }
    void setSoloClickedLeft(bool state) override { mControls[Left].solo.click(state); }
    void setSoloClickedRight(bool state) override { mControls[Right].solo.click(state); }
    void setMuteClicked(bool state) override { mControls[Both].mute.click(state); }
    void setMuteClickedLeft(bool state) override { mControls[Left].mute.click(state); }
    void setMuteClickedRight(bool state) override { mControls[Right].mute.click(state); }
    bool getSoloState() const override { return mControls[Both].solo.isOn(); }
    bool getSoloStateLeft() const override { return mControls[Left].solo.isOn(); }
    bool getSoloStateRight() const override { return mControls[Right].solo.isOn(); }
    bool getMuteState() const override { return mControls[Both].mute.isOn(); }
    bool getMuteStateLeft() const override { return mControls[Left].mute.isOn(); }
    bool getMuteStateRight() const override { return mControls[Right].mute.isOn(); }

protected:
    using Channel = MixTerms::Channel;

    /// Which channels a fader and its buttons act on.
    enum Side { Both, Left, Right };
    static constexpr std::array sides{Both, Left, Right};

    /// The strip's values in one mix.
    struct MixState {
        bool linked = true;
        std::array<MixTerms::Fader, sides.size()> faders{};
        MixTerms::PerChannel<float> pans{};

        /// The faders that are in force for the left and the right channel.
        MixTerms::PerChannel<MixTerms::Fader> channelFaders() const {
            return {faders[linked ? Both : Left], faders[linked ? Both : Right]};
        }
    };

    MixerStrip(QWidget* parent, const QString& name, const StripFace::Look& look);

    void addFader(Side side, const char* objectName);

    /// Takes a side's "SOLO", "MUTE" and "ANTI" from a block, which may call them "SOLOLeft" and so on.
    void attachButtons(Side side, ButtonBlock* block);

    IntegerSlider* fader(Side side) const { return mControls[side].fader; }
    ButtonBlock* buttons(Side side) const { return mControls[side].solo.block; }
    const StereoMeters& meters() const { return mMeters; }
    void setJointMeter(VolumeMeterS1M3* meter) { mMeters.joint = meter; }

    /// Stores a value of the current mix, and sends the terms that it changed.
    void changeInMix(const QString& suffix, const QVariant& value);
    /// The same for the user's move of a fader or a pan, which the terms of the side carry with its mute: see
    /// takeShownFlag().
    void moveInMix(Side carrier, const QString& suffix, const QVariant& value);
    /// The side whose fader and buttons a channel's terms carry, in the view shown.
    Side sideOf(Channel channel) const;

    /// Sends all four terms of a mix that is not the current one.
    void sendStoredMix(const QString& mix);

    /// By term, whether no send carries it, since the workspace holds no number for it: see recordUnlessUnread().
    using TermFlags = std::array<bool, 4>;
    TermFlags unreadTerms(const QString& mix, const MixState& state) const;
    /// Whether a key that sets a channel's terms holds no number: its fader's, in this class.
    virtual bool holdsUnreadTerms(const QString& mix, const MixState& state, Channel channel) const;
    /// What else the terms of the shown view carry, which the user's move takes as it stands where it knows no value:
    /// nothing, in this class.
    virtual void takeShownTerms() {}
    /// Whether a flag that sets the terms of a side holds no flag.
    bool holdsUnreadFlags(const QString& mix, Side side) const;
    static Side sideOf(const MixState& state, Channel channel);
    /// The settings of a control that keeps a value in each mix, of which it shows the current one.
    StoredControl::Settings inEveryMix() const;
    double keptPosition(const QString& mix, Side side) const;

    /// The keys of one mix, in the order in which they are written and echoed.
    virtual StoredKeys keysOf(const QString& mix) const;
    virtual MixState storedState(const QString& mix) const;
    virtual MixState shownState() const;
    virtual void showState(const MixState& state);
    virtual MixTerms::Terms termsOf(const MixState& state) const = 0;

    virtual void takeLevel(Channel channel, int level) = 0;

private:
    struct Button {
        ButtonBlock* block = nullptr;
        QString name;

        bool isOn() const;
        void show(bool on) const;
        void click(bool on) const;
    };

    struct Controls {
        IntegerSlider* fader = nullptr;
        Button solo;
        Button mute;
        Button anti;
    };

    StoredKeys storedKeys() const final;
    StoredKeys echoedKeys() const final { return keysOf(currentMix()); }
    void restoreControls() final;
    void sendValues() final;

    void buttonChanged(Side side, const QString& name, bool on);

    /// "_GAIN", "_GAINLeft" or "_GAINRight" for "GAIN".
    static QString suffix(const char* control, Side side);

    std::array<Controls, sides.size()> mControls;
    StereoMeters mMeters;
};
