#pragma once

#include "ChannelStrip.h"
#include "EffectBase.h"

class ButtonBlock;
class DialS1M3;
class ValueControl;
class VolumeMeterS1M1;

/// An effect in the shape of a mixer channel: a meter, buttons for the input that it takes and for its type, a dial
/// and MUTE. While it is hidden in its field it is muted.
class RoutedEffectStrip : public ChannelStrip<EffectBase> {
    Q_OBJECT

public:
    RoutedEffectStrip& setVolumeMeter(int level);
    RoutedEffectStrip& setVolumeMeterClear();
    RoutedEffectStrip& setVolumeMeterSlip();
    RoutedEffectStrip& setValueMUTE(bool on);

protected:
    /// One of the two selections. Its words are also the names of its buttons; the first stands in for any other.
    struct Choice {
        QString key;
        QStringList words;
    };

    static inline const QString muteKey = QStringLiteral("MUTE");

    RoutedEffectStrip(QWidget* parent, const QString& name, QSize minimumSize, Choice route, Choice type);

    template <typename Buttons>
    void addChoiceButtons() {
        attachChoiceButtons(addControl<Buttons>("widgetPushButtonGroup1"));
    }

    /// Has the user's turns of a dial stored under this key, and sent.
    void attachDial(const QString& key, DialS1M3* dial);

    DialS1M3& dial() const { return *mDial; }
    bool isMutePressed() const;
    void releaseMute();

    void adoptRoute(const QString& word) { adoptChoice(mRoute, word); }
    void adoptType(const QString& word) { adoptChoice(mType, word); }
    void adoptDial(const QString& key, DialS1M3& dial, float value);

    // The steps of loading and sending that the strips have in common.
    StoredKeys choiceKeys() const;
    void restoreButtons();
    void sendChoices();
    void sendMute();
    /// A dial shows what the workspace holds, or that it knows no value, and sends nothing of one that it does not
    /// know.
    void restoreDial(const ValueControl& dial);
    /// Whether a load holds MUTE back, and what follows it: the workspace holds no flag for it.
    bool isMuteHeldBack() const;

    void applyFont(const QFont& font) override;
    void layOutControls(const StripGrid& grid) override;

private:
    void attachChoiceButtons(ButtonBlock* buttons);
    void showChoice(const Choice& choice, const QString& word);
    QString shownChoice(const Choice& choice) const;
    void adoptChoice(const Choice& choice, const QString& word);
    void change(const QString& key, const QVariant& value);

    Choice mRoute;
    Choice mType;
    VolumeMeterS1M1* mMeter;
    ButtonBlock* mChoices = nullptr;
    DialS1M3* mDial;
    ButtonBlock* mMute;
};
