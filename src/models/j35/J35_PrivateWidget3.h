#pragma once

#include "AppSettingsSubject.h"
#include "ChannelStrip.h"
#include "ClickClassifier.h"
#include "OutputBase.h"
#include "OutputConfigData.h"
#include "OutputConfiguration.h"
#include "StoredControl.h"

#include <QList>

#include <array>
#include <optional>

class GainMeter;
class J35_PrivateWidget3_1;
class PictureSwitch;
class ToolButtonS1M1;
class VSliderS1M2;

/// The J35's analogue output: a line output and two headphone jacks behind one fader.
///
/// Every OutputConfiguration keeps its own level, mute, gain switch and equaliser. The panel shows and sends the
/// working record; a change goes into that and into the current configuration's, and a switch copies the new
/// configuration's record into the working one.
class J35_PrivateWidget3 : public ChannelStrip<OutputBase> {
    Q_OBJECT

public:
    explicit J35_PrivateWidget3(QWidget* parent = nullptr, const QString& name = {});

    using StripBase::save;

    void loadSettings() override;
    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

    // How the page sets it up.
    J35_PrivateWidget3& setGainRange(int top, int upper, int lower, int bottom);
    /// The level of a double click and of a new workspace.
    J35_PrivateWidget3& setGainDefault(float gain);
    /// Moves the fader and nothing else.
    J35_PrivateWidget3& setGain(float gain);
    J35_PrivateWidget3& setGainLock(bool locked);
    /// Whether moving the fader unmutes the panel.
    J35_PrivateWidget3& setGainAffectMute(bool affects);
    /// Whether a muted or hidden panel sends a fixed level instead of the fader's.
    J35_PrivateWidget3& setMuteAffectGain(bool affects);
    /// That fixed level.
    J35_PrivateWidget3& setGainWidgetDisable(float gain);
    J35_PrivateWidget3& setAudioSourceDefault(const QString& source);
    J35_PrivateWidget3& setAudioSourceColor(const QColor& color);
    J35_PrivateWidget3& addAudioSource(const QString& group, const QList<QString>& sources);
    /// Gives every record so many flat bands.
    J35_PrivateWidget3& setEqualizerBands(int count);
    /// While off, the equaliser is the same in all configurations and its bands are not sent.
    J35_PrivateWidget3& setSendDataEQ(bool send);
    /// While off, the level is the same in all configurations.
    J35_PrivateWidget3& setSendDataVolume(bool send);

    bool getStateMute() const { return working().mute; }
    /// The source that the device was last told; empty while it has been told none since the last load.
    QString getAudioSource() const;

    // What the device or another window reports: shown and stored, never sent back.
    J35_PrivateWidget3& setValueGAIN(float gain);
    J35_PrivateWidget3& setValueMUTE(bool on);
    J35_PrivateWidget3& setValueEQ(bool on);
    J35_PrivateWidget3& setValueGainDevice(bool on);
    J35_PrivateWidget3& setValueLine(bool on) { return adoptJack(OutputConfiguration::Line, on); }
    J35_PrivateWidget3& setValue635(bool on) { return adoptJack(OutputConfiguration::Jack635, on); }
    J35_PrivateWidget3& setValue35(bool on) { return adoptJack(OutputConfiguration::Jack35, on); }
    /// The configurations that the type button steps through: bit k - 1 for configuration k. Not stored.
    J35_PrivateWidget3& setValueSelectConfig(int mask);

    // Levels are in tenths of a dB; 1 marks a clip. The first two work out the level after the fader themselves.
    J35_PrivateWidget3& setVolumeMeterLeft(int level);
    J35_PrivateWidget3& setVolumeMeterRight(int level);
    J35_PrivateWidget3& setVolumeMeterLeftOrigin(int level);
    J35_PrivateWidget3& setVolumeMeterRightOrigin(int level);
    J35_PrivateWidget3& setVolumeMeterLeftGained(int level);
    J35_PrivateWidget3& setVolumeMeterRightGained(int level);
    J35_PrivateWidget3& setVolumeMeterLeftClear();
    J35_PrivateWidget3& setVolumeMeterRightClear();
    J35_PrivateWidget3& setVolumeMeterLeftSlip();
    J35_PrivateWidget3& setVolumeMeterRightSlip();

    // The jacks that are on, shown and stored; the next update sends them. The last jack cannot be switched off.
    J35_PrivateWidget3& setValueDeviceState(bool line, bool jack635, bool jack35);
    J35_PrivateWidget3& setDeviceState_byState(int state);
    J35_PrivateWidget3& setDeviceState_byConfig(int configuration);

    // These only light the buttons, and the last takes the state as well.
    J35_PrivateWidget3& setStateMute(bool on);
    J35_PrivateWidget3& setStateEQ(bool on);
    J35_PrivateWidget3& setStateGain(bool on);
    J35_PrivateWidget3& setStateDeivce(int state);

    // These record and store one value, without showing or sending it.
    J35_PrivateWidget3& setDataVol(float gain);
    J35_PrivateWidget3& setDataEq(bool on);
    J35_PrivateWidget3& setDataMute(bool on);
    J35_PrivateWidget3& setDataGain(bool on);

    /// Writes the record of that prefix into the workspace, with flat bands.
    void saveSettings_ByDeviceType(const QString& prefix);
    void loadSettings_ByDeviceType(const QString& prefix);
    /// Copies the current configuration's record into the working one.
    void copyData_load2Current();

    /// Sends every band of the working record.
    void emitAllEqData();

protected:
    void forgetSent() override;
    StoredKeys storedKeys() const override;
    void restoreControls() override;
    void sendValues() override;

    void applyFont(const QFont& font) override;
    void layOutControls(const StripGrid& grid) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct JackButton {
        int jack;
        PictureSwitch* button;
    };

    // The controls.
    void addFaderRow();
    void addSwitchRow();
    void addJackRow();
    void addTypeButton();
    /// The panel's one title, in whichever language; the stored name is never shown.
    void showTitle();
    QWidget* addButtonRow(const char* objectName, const char* layoutName);
    int meterGain() const;

    // What the user does.
    void in_widgetLinkedVSlider_valueChanged(float gain);
    void in_widgetToolButton_actionChanged(const QString& source);
    void in_widgetPushButtonType_selectTypeChanged(int mask);
    void in_widgetPushButtonType_currentTypeChanged(int configuration);
    void on_PushButtonEQ_clicked();
    void on_PushButtonGain_clicked();
    void on_PushButtonMute_clicked();
    void handleEqualizerClick(const ClickClassifier::Click& click);
    void toggleJack(int jack);

    // The records.
    OutputConfigData& working() { return mRecords.front(); }
    const OutputConfigData& working() const { return mRecords.front(); }
    OutputConfigData* recordOf(const QString& prefix);
    template <typename Value>
    J35_PrivateWidget3& record(Value OutputConfigData::*field, const QString& key, Value value, bool intoCurrent);
    void initialiseRecords();
    void showWorkingRecord();
    /// The end of a load and of a switch.
    void sendWorkingRecord();

    J35_PrivateWidget3& adoptJack(int jack, bool on);
    /// Whether the output sends its fixed gain in place of the fader's.
    bool isSilenced() const;
    /// The source, if the workspace holds one of the menu's.
    Stored<QString> storedSource() const;
    /// Whether the working record's flag of this key is held back, at a load and later, until the user or the device
    /// sets it: the workspace holds no flag for it.
    bool holdsBack(const QString& key) const;
    QString gainText() const;
    void sendGain();
    void sendJacks();

    std::array<OutputConfigData, outputConfigurations.size()> mRecords;
    int mBandCount = 0;
    int mConfiguration = 1;
    /// The bits of OutputConfiguration::Jack; any higher ones are carried along.
    int mDeviceState = OutputConfiguration::Line;
    int mSentDeviceState = OutputConfiguration::Line;

    QString mAudioSourceDefault;
    Language mLanguage = AppSettingsSubject::language();
    float mGainWidgetDisable = -88;
    bool mMuteAffectGain = false;
    bool mGainAffectMute = false;
    bool mSendDataEQ = true;
    bool mSendDataVolume = true;
    bool mLoadingRecord = false;
    /// The fields of the working record's bands that the last read of the workspace kept, band by band.
    QList<quint8> mKeptBandFields;

    ToolButtonS1M1* mSourceButton = nullptr;
    J35_PrivateWidget3_1* mTypeButton = nullptr;
    GainMeter* mMeterLeft = nullptr;
    GainMeter* mMeterRight = nullptr;
    VSliderS1M2* mFader = nullptr;
    /// The fader's level, with a key in each record; the working record's is the one shown.
    std::optional<StoredControl> mGain;
    QWidget* mSwitchRow = nullptr;
    PictureSwitch* mEqualizerButton = nullptr;
    PictureSwitch* mGainButton = nullptr;
    QWidget* mJackRow = nullptr;
    PictureSwitch* mMuteButton = nullptr;
    QList<JackButton> mJackButtons;
    ClickClassifier mEqualizerClicks;
};
