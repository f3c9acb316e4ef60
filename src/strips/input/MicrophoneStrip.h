#pragma once

#include "AutoGainFlow.h"
#include "InputStrip.h"

class DialS1M5;
class HSliderS1M1;
class VolumeMeterS1M1;

/// The strip of a microphone input: a gain in whole dB, a mono meter, phantom power, AUTO and pop-up buttons, and on
/// some a source selector or a balance.
class MicrophoneStrip : public InputStrip {
    Q_OBJECT

public:
    MicrophoneStrip& setGainRange(float minimum, float maximum);
    MicrophoneStrip& setBalanceDefault(float balance);

    /// The channel's word in the auto-gain dialog, for each language name.
    MicrophoneStrip& setAutoGainChannelString(QHash<QString, QString> words);

    /// Takes a level in tenths of a dB, with 1 for a clip.
    MicrophoneStrip& setVolumeMeter(int level);
    MicrophoneStrip& setVolumeMeterClear();
    MicrophoneStrip& setVolumeMeterSlip();

    MicrophoneStrip& setValueMIC(const QString& source);
    InputStrip& setValue48V(bool on) { return adoptSwitch(QStringLiteral("48V"), on); }

    /// Unlike the other device values, a changed balance is announced: it is the mixer strip that acts on it.
    MicrophoneStrip& setValueBalance(float balance);

    // These only light a button. The state belongs to the effect's window.
    InputStrip& setValueEQ(bool on) { return showSwitch(QStringLiteral("EQ"), on); }
    InputStrip& setValueDucking(bool on) { return showSwitch(QStringLiteral("DUCKING"), on); }

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

protected:
    enum class Selector { None, Shown };

    MicrophoneStrip(QWidget* parent, const QString& name, Keys keys, const NameBand::Look& band = {});

    /// Adds the source selector, whose choice is "MIC". Its first button is that of a new workspace.
    template <typename Group>
    Group* addSelector(QSize proportions) {
        auto* group = addTextControl<Group>("widgetPushButtonGroup1");
        group->setMinimumSize(proportions);
        attachSelector(group);
        return group;
    }

    /// Adds the group that has AUTO.
    template <typename Group>
    Group* addAutoButtons(const char* objectName) {
        auto* group = addButtons<Group>(objectName);
        mAutoGain.openFrom(*group);
        return group;
    }

    HSliderS1M1* addBalance();

    /// Null on a strip without one.
    ButtonBlock* selector() const { return mSelector; }
    HSliderS1M1* balance() const { return mBalance; }
    int balanceDefault() const { return mBalanceDefault; }
    DialS1M5* dial() const { return mDial; }

    /// Places the meter, as high as that many hundredths of the strip, the dial under it and the balance beside it.
    void layOutLevel(const StripGrid& grid, int meterShare);

    QVariant initialValue(const QString& key) const override;
    QString currentText(const QString& key) const override;
    void restore(const QString& key) override;
    bool isUnreadKey(const QString& key) const override;
    void applyFont(const QFont& font) override;
    void announceFirstUse() override;

private:
    void attachSelector(ButtonBlock* selector);

    VolumeMeterS1M1* mMeter;
    DialS1M5* mDial;
    ButtonBlock* mSelector = nullptr;
    HSliderS1M1* mBalance = nullptr;
    int mBalanceDefault = 100;
    AutoGainFlow mAutoGain;
};
