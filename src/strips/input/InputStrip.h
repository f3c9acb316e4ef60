#pragma once

#include "ButtonBlock.h"
#include "GainStrip.h"
#include "InputBase.h"

class Dial;

/// The channel strip of an input: a gain dial, SOLO and MUTE, and whatever other buttons its family adds.
///
/// A button's name is also its key in the workspace and its attribute for the device, so a family only creates its
/// controls, lists its keys and lays itself out. A device setter for a control that the strip lacks does nothing.
class InputStrip : public GainStrip<InputBase> {
    Q_OBJECT

public:
    /// Moves the dial, and neither stores nor sends.
    InputStrip& setGain(float gain);
    InputStrip& setGainLock(bool lock);

    // What the device reports: shown and stored, never sent back.
    InputStrip& setValueGAIN(float gain);
    InputStrip& setValueMUTE(bool on);
    InputStrip& setValueANTI(bool on) { return adoptSwitch(QStringLiteral("ANTI"), on); }

    void setSoloState(bool state) override { showSwitch(soloKey, state); }
    void setMuteState(bool state) override { showSwitch(muteKey, state); }
    void setSoloClicked(bool state) override { blockWith(soloKey)->setClicked(soloKey, state); }
    void setMuteClicked(bool state) override { blockWith(muteKey)->setClicked(muteKey, state); }
    bool getSoloState() const override { return isOn(soloKey); }
    bool getMuteState() const override { return isOn(muteKey); }

    // Even a stereo input is soloed and muted as one.
    void setSoloStateLeft(bool) override {}
    void setSoloStateRight(bool) override {}
    void setMuteStateLeft(bool) override {}
    void setMuteStateRight(bool) override {}
    void setSoloClickedLeft(bool) override {}
    void setSoloClickedRight(bool) override {}
    void setMuteClickedLeft(bool) override {}
    void setMuteClickedRight(bool) override {}
    bool getSoloStateLeft() const override { return false; }
    bool getSoloStateRight() const override { return false; }
    bool getMuteStateLeft() const override { return false; }
    bool getMuteStateRight() const override { return false; }

    int storedSolos(const QString& mix) const override;

protected:
    /// A family's keys, in order. Those of controls that a member lacks are passed over.
    struct Keys {
        QStringList stored;
        QStringList sent;
        QStringList unechoed; ///< A load echoes the stored keys but these.
    };

    static inline const QString gainKey = QStringLiteral("GAIN");
    static inline const QString soloKey = QStringLiteral("SOLO");
    static inline const QString muteKey = QStringLiteral("MUTE");

    InputStrip(QWidget* parent, const QString& name, const StripFace::Look& look, Keys keys)
        : GainStrip(parent, name, look), mKeys(std::move(keys)) {}

    template <typename GainDial>
    GainDial* addDial() {
        auto* dial = addTextControl<GainDial>("widgetDial");
        attachDial(dial);
        return dial;
    }

    /// Adds a group of toggles, after the dial.
    template <typename Group>
    Group* addButtons(const char* objectName) {
        auto* group = addTextControl<Group>(objectName);
        attachButtons(group);
        return group;
    }

    InputStrip& showSwitch(const QString& button, bool on);
    InputStrip& adoptSwitch(const QString& button, bool on);

    /// A key's value in a new group; invalid when the strip has no control for it.
    virtual QVariant initialValue(const QString& key) const;
    /// The text that the device is to get for a key.
    virtual QString currentText(const QString& key) const;
    /// Sets a key's control from the workspace, silently. The gain is set by then.
    virtual void restore(const QString& key);
    /// Whether the workspace holds no value of its kind for a key that is sent: see recordUnlessUnread().
    virtual bool isUnreadKey(const QString& key) const;

    /// A mute that a solo caused is sent but not stored.
    bool acceptMute() override { return doMute(); }
    StoredKeys storedKeys() const override { return withInitialValues(mKeys.stored); }
    StoredKeys echoedKeys() const override;
    void restoreControls() override;
    void sendValues() override;

private:
    void attachDial(Dial* dial);
    void attachButtons(ButtonBlock* buttons);
    void handleButton(const QString& button, const QString& state);
    ButtonBlock* blockWith(const QString& button) const;
    bool isOn(const QString& button) const;
    /// The SOLO that a load shows: what the workspace holds, or where it holds no flag, what is shown.
    bool storedSolo() const;
    StoredKeys withInitialValues(const QStringList& keys) const;

    Keys mKeys;
    Dial* mDial = nullptr;
    QList<ButtonBlock*> mBlocks;
};
