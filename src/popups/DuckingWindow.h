#pragma once

#include "DuckingDial.h"
#include "DuckingMap.h"
#include "LastSent.h"
#include "PopupWindow.h"
#include "StoredControl.h"

#include <QLabel>

#include <array>
#include <list>

class Q91_PrivateWidget1_1;

/// The ducking pop-up of either model: the input tile, four dials, and the map of the sources that each input ducks.
///
/// The workspace group is the state. A change is stored first, and updateAttribute() then announces whatever differs
/// from what the device is believed to hold.
class DuckingWindow : public PopupWindow {
    Q_OBJECT
public:
    DuckingWindow& setFont(const QFont& font) override;
    /// A language that it does not know leaves the texts as they are.
    void setLanguage(const QString& language) override;

    void loadSettings() override;
    void updateAttribute();

    /// Forgets what was announced, so that the next update announces everything.
    void reset() { mLastSent.forgetAll(); }

    /// The stored map of "IN1" or "IN2", with one bit for each source.
    int calculateMapValue(const QString& input) const;

    void setVolumeMeterLeft(int level);
    void setVolumeMeterRight(int level);
    void setINName(const QString& name);
    void setINChannelName(const QString& name);

    // Values that the device reported: taken as the dial takes them, shown, stored and never sent back, whatever the
    // flag says.
    void setThresholdValue(float value, bool) { adoptDialValue(Threshold, value); }
    void setAttackValue(float value, bool) { adoptDialValue(Attack, value); }
    void setReductionValue(float value, bool) { adoptDialValue(Reduction, value); }
    void setReleaseValue(float value, bool) { adoptDialValue(Release, value); }

    // The sources that both models have. See setSource().
    void setIN1OTGChecked(bool on, bool announce) { setSource(IN1, "OTGIN", on, announce); }
    void setIN2OTGChecked(bool on, bool announce) { setSource(IN2, "OTGIN", on, announce); }
    void setplayback1_2IN1Checked(bool on, bool announce) { setSource(IN1, "Playback1_2", on, announce); }
    void setplayback1_2IN2Checked(bool on, bool announce) { setSource(IN2, "Playback1_2", on, announce); }
    void setplayback3_4IN1Checked(bool on, bool announce) { setSource(IN1, "Playback3_4", on, announce); }
    void setplayback3_4IN2Checked(bool on, bool announce) { setSource(IN2, "Playback3_4", on, announce); }
    void setplayback5_6IN1Checked(bool on, bool announce) { setSource(IN1, "Playback5_6", on, announce); }
    void setplayback5_6IN2Checked(bool on, bool announce) { setSource(IN2, "Playback5_6", on, announce); }
    void setplayback7_8IN1Checked(bool on, bool announce) { setSource(IN1, "Playback7_8", on, announce); }
    void setplayback7_8IN2Checked(bool on, bool announce) { setSource(IN2, "Playback7_8", on, announce); }

    void setThresholdRange(float minimum, float maximum) { setRange(Threshold, minimum, maximum); }
    void setThresholdDefaultValue(float value) { setDefault(Threshold, value); }
    void setThresholdLabelL(const QString& text) { mDials[Threshold]->leftLabel()->setText(text); }
    void setThresholdLabelR(const QString& text) { mDials[Threshold]->rightLabel()->setText(text); }
    float getThresholdDefaultValue() const { return defaultOf(Threshold); }

    void setAttackRange(float minimum, float maximum) { setRange(Attack, minimum, maximum); }
    void setAttackDefaultValue(float value) { setDefault(Attack, value); }
    void setAttackLabelL(const QString& text) { mDials[Attack]->leftLabel()->setText(text); }
    void setAttackLabelR(const QString& text) { mDials[Attack]->rightLabel()->setText(text); }
    float getAttackDefaultValue() const { return defaultOf(Attack); }

    void setReductionRange(float minimum, float maximum) { setRange(Reduction, minimum, maximum); }
    void setReductionDefaultValue(float value) { setDefault(Reduction, value); }
    void setReductionLabelL(const QString& text) { mDials[Reduction]->leftLabel()->setText(text); }
    void setReductionLabelR(const QString& text) { mDials[Reduction]->rightLabel()->setText(text); }
    float getReductionDefaultValue() const { return defaultOf(Reduction); }

    void setReleaseRange(float minimum, float maximum) { setRange(Release, minimum, maximum); }
    void setReleaseDefaultValue(float value) { setDefault(Release, value); }
    void setReleaseLabelL(const QString& text) { mDials[Release]->leftLabel()->setText(text); }
    void setReleaseLabelR(const QString& text) { mDials[Release]->rightLabel()->setText(text); }
    float getReleaseDefaultValue() const { return defaultOf(Release); }

public slots:
    /// Stores a change that the user made, and announces what follows from it.
    void in_mWidgetListAll_attributeChanged(const QString& objectName, const QString& key, const QString& value);

protected:
    using Input = DuckingMap::Input;
    static constexpr Input IN1 = DuckingMap::IN1;
    static constexpr Input IN2 = DuckingMap::IN2;

    DuckingWindow(const DuckingMap::Design& map, const DuckingDial::Look& dials, const QString& name, QWidget* parent);

    DuckingMap& map() const { return *mMap; }

    /// Sets the switch that serves an input. With `viaToggle` it counts as the user's change, without as the device's.
    void setSwitch(Input input, bool on, bool viaToggle);

    /// With `announce` it counts as the user's change; without, only the button moves.
    void setSource(Input input, const QString& word, bool on, bool announce);

    /// With `announce` it counts as the user's change; without, as the device's.
    void setSources(Input input, unsigned bits, bool announce);

    /// Whether the input ducks anything: its switch is on and its map is not empty.
    void announceWorkState(Input input);

    DefaultValues defaults() const override;
    void layOutContent(const QRect& area) override;

private:
    enum DialIndex { Threshold, Attack, Reduction, Release };

    struct Switch {
        QString key;
        QPushButton* button;
    };

    void addDials(const DuckingDial::Look& look);
    void storeToggles(QPushButton* button, const QString& key);
    const Switch& switchOf(Input input) const { return input == IN1 ? mSwitches.first() : mSwitches.last(); }
    void setSourceButton(Input input, int source, bool on, bool announce);
    bool holdsNoValueFor(const QString& attribute) const;
    bool announceIfChanged(const QString& attribute, const QString& text);

    /// As the dial shows it: whole, and within its range.
    double storedDialValue(const DuckingDial& dial) const;
    void adoptDialValue(DialIndex index, float value);
    void setRange(DialIndex index, float minimum, float maximum);
    void setDefault(DialIndex index, float value);
    float defaultOf(DialIndex index) const;

    void layOutDials();

    Q91_PrivateWidget1_1* mTile;
    TitledPanel* mDialPanel;
    DuckingMap* mMap;
    std::array<DuckingDial*, 4> mDials{};
    std::list<StoredControl> mDialValues;
    std::list<StoredControl> mMapValues; ///< of each input, which the interface does not report
    QList<Switch> mSwitches;             ///< one for both inputs, or one for each
    LastSent mLastSent;
};
