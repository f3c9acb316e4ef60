#pragma once

#include "EffectBase.h"
#include "J35EffectForm.h"
#include "StoredControl.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <list>

class ValueControl;

/// The J35's effect panel: the sends of both inputs, a delay beside a reverb, and the return.
///
/// A setter stores its value and shows it. With `announce` it also sends it, which the user's actions ask for and the
/// device's reports do not.
class J35_PrivateWidget1 : public EffectBase {
    Q_OBJECT

public:
    // The keys in the workspace and in the triples.
    static inline const QString Input1Level = "Input1Level";
    static inline const QString Input2Level = "Input2Level";
    static inline const QString Input1Dial = "Input1Dial";
    static inline const QString Input2Dial = "Input2Dial";
    static inline const QString Delay = "Delay";
    static inline const QString Unit = "Unit";
    static inline const QString BMPLineEdit = "BMPLineEdit";
    static inline const QString Feedback = "Feedback";
    static inline const QString PingPong = "PingPong";
    static inline const QString Channel = "Channel";
    static inline const QString ProcessMode = "ProcessMode";
    static inline const QString ReverbType = "ReverbType";
    static inline const QString MuteFX = "MuteFX";
    static inline const QString SliderFx = "SliderFx";

    // The units of the delay, each also the key of its value.
    static inline const QString BPM = "BPM";
    static inline const QString Time = "Time";
    static inline const QStringList units{BPM, Time};

    // Stored once for each reverb type, with the type's word appended.
    static inline const QString DryWet = "DryWet";
    static inline const QString Room = "Room";
    static inline const QString Decay = "Decay";
    static inline const QString Width = "Width";

    // The reverb types. The last is also the key of the delay's bypass.
    static inline const QString Studio = "STUDIO";
    static inline const QString Live = "LIVE";
    static inline const QString Hall = "HALL";
    static inline const QString Bypass = "Bypass";
    static inline const QStringList reverbTypes{Studio, Live, Hall, Bypass};

    /// The name is only the object name; setName() also names the workspace group.
    explicit J35_PrivateWidget1(QWidget* parent = nullptr, const QString& name = {});
    ~J35_PrivateWidget1() override;

    J35_PrivateWidget1& setName(const QString& name);
    J35_PrivateWidget1& setFont(const QFont& font) override;
    J35_PrivateWidget1& setIsLoadDatas(bool isLoadDatas);
    void setDelayTitle(const QString& title);
    void setReverbTitle(const QString& title);

    void setLevelValueInput1(double value, bool announce);
    void setLevelValueInput2(double value, bool announce);
    void setDialInput1(double value, bool announce);
    void setDialInput2(double value, bool announce);

    void setvalueDelay(double value, bool announce);
    void setValueFeedback(double value, bool announce);
    /// Each unit keeps a value of its own.
    void setUnit(const QString& unit, bool announce);
    /// Shows a number with the present unit; a tempo is stored as well.
    void setUnitext(const QString& text);
    /// Sets the dial and the text under it: the device has one tempo, whether it is turned, tapped or typed.
    void setUnitValue(double value, bool announce);
    void setPingpong(bool on, bool announce);
    void setBtnChannelEnabled();
    void setChannel(bool right, bool announce);
    void setDelayBypass(bool on, bool announce);
    void setProcessMode(bool on, bool announce);

    /// With `restore`, the four dials go to the values stored for the type.
    void setReverbType(const QString& type, bool restore, bool announce);
    void setValueDryWet(double value, bool announce);
    void setValueRoom(double value, bool announce);
    void setValueDecay(double value, bool announce);
    void setValueWidth(double value, bool announce);

    void setValueSliderFX(double value, bool announce);
    void setMUTEFX(bool on, bool announce);
    void setLeftVolumeMeter(int level, int gain);
    void setRightVolumeMeter(int level, int gain);

    /// What the workspace holds that is none of the units or types keeps the one shown.
    QString getUnit() const { return storedChoice(Unit, units).orKept(mShownUnit); }
    QString getCurReverbType() const { return storedChoice(ReverbType, reverbTypes).orKept(mShownReverbType); }
    double getValueDryWet(const QString& type) const { return storedNumber(getDryWetbKey(type)); }
    double getValueRom(const QString& type) const { return storedNumber(getRoomKey(type)); }
    double getValueDecay(const QString& type) const { return storedNumber(getDecayKey(type)); }
    double getValueWidth(const QString& type) const { return storedNumber(getWidthKey(type)); }

    static QString getDryWetbKey(const QString& type) { return DryWet + type; }
    static QString getRoomKey(const QString& type) { return Room + type; }
    static QString getDecayKey(const QString& type) { return Decay + type; }
    static QString getWidthKey(const QString& type) { return Width + type; }

    static QString getBPMText() { return QStringLiteral("1/4 T"); }
    /// "+5", "0", "-12", and "-∞" for -90.
    static QString getDbText(int level);
    /// A pan of 0 to 100 as "L", "L20", "C", "R12.5" or "R".
    static QString getTextFromValue(float pan);

    /// Stores without any echo.
    /// Leaves a key that the running load holds back as the file has it, so that a later start does not send what its
    /// control kept in its place.
    void save(const QString& key, const QVariant& value) {
        if (!mHeldBack.contains(key))
            setValue(key, value);
    }
    void emitAttributeChanged(const QString& name, const QString& key, const QString& text);

    void updateAttribute() override {}
    void loadSettings() override;
    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void applyFont(const QFont& font) override;

private:
    void connectValues();
    void connectButtons();
    /// Ties each number's control to its keys.
    void attachStored();
    const StoredControl& storedOf(const QWidget* control) const;

    double storedNumber(const QString& key) const;
    double typedTempo() const;
    int heldLevel(const J35EffectForm::Level& level, const QString& key, const QVariant& value) const;
    void send(const QString& key, const QString& text) { emitAttributeChanged(objectName(), key, text); }
    void setLevel(const J35EffectForm::Level& level, const QString& key, double value, bool announce);
    void setPan(const J35EffectForm::Send& input, const QString& key, double value, bool announce);
    void setDial(ValueControl* dial, const QString& key, double value, bool announce, const QString& suffix = {});
    void setSwitch(QPushButton* button, const QString& key, bool on, bool announce);

    void showUnitText();
    void finishTempoEdit();
    void tapTempo();

    void writeDefaults();
    QSet<QString> unreadKeys() const;
    void restoreControls();
    void sendAll(const QSet<QString>& unread);

    J35EffectForm mForm{this};
    /// Every control of a number with its keys: the levels, the dials and the tempo edit.
    std::list<StoredControl> mStored;
    QString mLastReverbType; ///< where a second click on BYPASS leads back to
    QString mShownUnit = BPM;
    QString mShownReverbType = Bypass;
    QHash<QString, int> mShownLevels; ///< by key; a level below the slider's range shows only in its text
    QSet<QString> mHeldBack;          ///< during a load, the keys that hold no value of their kind
    QString mLanguage = languageName(Language::English);
    QTimer mTimerTap{this}; ///< runs from a first tap for as long as a second one counts
    bool mIsLoadDatas = true;
};
