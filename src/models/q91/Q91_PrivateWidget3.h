#pragma once

#include "EffectBase.h"
#include "EffectSendSection.h"
#include "NoiseSection.h"
#include "ReverbSection.h"

#include <utility>

class CompressorSection;
class EffectReturnSection;

/// The effect panel of the Live-streaming page: sends, noise reduction, compressor, reverb and FX return.
///
/// Unlike a strip it sends every change straight from its control, and keeps no record of what it has sent. The
/// compressor's section only mirrors the compressor window, which holds that state.
class Q91_PrivateWidget3 : public EffectBase {
    Q_OBJECT

public:
    explicit Q91_PrivateWidget3(QWidget* parent = nullptr, const QString& name = {});

    /// While this is off a load shows both effects bypassed and sends nothing.
    Q91_PrivateWidget3& setIsLoadDatas(bool applies);

    // What the device reports: shown and stored, never sent back.
    Q91_PrivateWidget3& setValueInput1(int level) { return withSend(EffectSendSection::Input1, level); }
    Q91_PrivateWidget3& setValueInput2(int level) { return withSend(EffectSendSection::Input2, level); }
    Q91_PrivateWidget3& setValueAux(int level) { return withSend(EffectSendSection::Aux, level); }
    Q91_PrivateWidget3& setValueBluetooth(int level) { return withSend(EffectSendSection::Bluetooth, level); }
    Q91_PrivateWidget3& setValueOtg(int level) { return withSend(EffectSendSection::Otg, level); }
    Q91_PrivateWidget3& setValueNoiseReductionType(const QString& type, bool loadDial);
    Q91_PrivateWidget3& setValueNoiseReduction(int level) { return withValue(*mNoise, EffectParameter::level, level); }
    Q91_PrivateWidget3& setReverbType(const QString& type, bool loadDials);
    Q91_PrivateWidget3& setValueDryWet(float dryWet) { return withValue(*mReverb, EffectParameter::dryWet, dryWet); }
    Q91_PrivateWidget3& setValueRoom(float room) { return withValue(*mReverb, EffectParameter::room, room); }
    Q91_PrivateWidget3& setValueDecay(float decay) { return withValue(*mReverb, EffectParameter::decay, decay); }
    Q91_PrivateWidget3& setValueWidth(float width) { return withValue(*mReverb, EffectParameter::width, width); }
    Q91_PrivateWidget3& setMUTEFX(bool muted);

    Q91_PrivateWidget3& setLeftVolumeMeter(int level);
    Q91_PrivateWidget3& setRightVolumeMeter(int level);

    Q91_PrivateWidget3& setCompressThreshold(float threshold, bool announced);
    Q91_PrivateWidget3& setCompressGain(float gain, bool announced);
    Q91_PrivateWidget3& setCompressBypass(bool on, bool announced);
    /// The slot for the compressor window's updateChart().
    void setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red, const QList<QPointF>& gray,
                          const QPointF& handle, const QString& visibleHandle, const QString& hiddenHandle);

    void setInput1Range(int minimum, int maximum) { mSends->setRange(EffectSendSection::Input1, minimum, maximum); }
    void setInput2Range(int minimum, int maximum) { mSends->setRange(EffectSendSection::Input2, minimum, maximum); }
    void setAuxRange(int minimum, int maximum) { mSends->setRange(EffectSendSection::Aux, minimum, maximum); }
    void setBluetoothRange(int minimum, int maximum) {
        mSends->setRange(EffectSendSection::Bluetooth, minimum, maximum);
    }
    void setOtgRange(int minimum, int maximum) { mSends->setRange(EffectSendSection::Otg, minimum, maximum); }
    void setNoiseReductionTitle(const QString& title) { mNoise->setTitle(title); }
    void setReverbTitle(const QString& title) { mReverb->setTitle(title); }

    /// Enable the dials of a type, or disable them for the bypass, and load them if asked to.
    void updateNoiseReductionType(const QString& type, bool loadDial);
    void updateReverbType(const QString& type, bool loadDials) { mReverb->updateDials(type, loadDials); }

    // The pictures alone.
    void setNCIcon(const QString& type) { mNoise->showPicture(type); }
    void setNCBypassIcon(bool on) { mNoise->showBypassPicture(on); }
    void setReverbIcon(const QString& type) { mReverb->showPicture(type); }
    void setCompressBypassIcon(bool on);
    void setMuteFxIcon(bool muted);

    static QString getDbText(int level) { return EffectSendSection::levelText(level); }
    /// A type that the workspace does not hold is the one shown.
    QString getCurNCType() const { return mNoise->storedType().orKept(mNoise->shownType()); }
    QString getCurReverbType() const { return mReverb->storedType().orKept(mReverb->shownType()); }

    QString getValueNoiseReductionKey(const QString& type) const {
        return mNoise->table().key(EffectParameter::level, type);
    }
    QString getValueReverbKey(const QString& type) const { return reverbKey(EffectParameter::room, type); }
    QString getValueReverDryWetbKey(const QString& type) const { return reverbKey(EffectParameter::dryWet, type); }
    QString getValueReverDecayKey(const QString& type) const { return reverbKey(EffectParameter::decay, type); }
    QString getValueReverWidthKey(const QString& type) const { return reverbKey(EffectParameter::width, type); }

    int getValueNoiseReduction(const QString& type) const { return mNoise->storedWhole(EffectParameter::level, type); }
    int getValueReverb(const QString& type) const { return mReverb->storedWhole(EffectParameter::room, type); }
    int getValueDryWet(const QString& type) const { return mReverb->storedWhole(EffectParameter::dryWet, type); }
    int getValueDecay(const QString& type) const { return mReverb->storedWhole(EffectParameter::decay, type); }
    float getValueWidth(const QString& type) const { return mReverb->storedValue(EffectParameter::width, type); }

    /// The panel never echoes what it stores.
    void save(const QString& key, const QVariant& value) { setValue(key, value); }

    void updateAttribute() override {}
    void loadSettings() override;
    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

protected:
    void applyFont(const QFont& font) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Column {
        EffectSection* section;
        const char* objectName;
        int stretch;
    };

    std::array<Column, 5> columns() const;
    void attach(TypedEffectSection* effect);
    /// `kept` is the type shown before the load and the last type, which stay where the workspace holds no type.
    void applyAndSend(TypedEffectSection& effect, const QStringList& attributes,
                      const std::pair<QString, QString>& kept);
    QString reverbKey(const QString& attribute, const QString& type) const;
    Q91_PrivateWidget3& withSend(EffectSendSection::Source source, int level);
    Q91_PrivateWidget3& withValue(TypedEffectSection& effect, const QString& attribute, const QVariant& value);

    EffectSendSection* mSends;
    NoiseSection* mNoise;
    CompressorSection* mCompressor;
    ReverbSection* mReverb;
    EffectReturnSection* mReturn;
    bool mIsLoadDatas = true;
};
