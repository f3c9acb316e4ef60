#pragma once

#include "GainStrip.h"
#include "OriginBase.h"

class VolumeMeterS1M1;

/// A microphone input on the Mobile or Easy page: gain, mute, phantom power and, on input 1, the choice of socket.
class OriginMicrophoneStrip : public GainStrip<OriginBase> {
    Q_OBJECT

public:
    virtual OriginMicrophoneStrip& setGainRange(float minimum, float maximum) = 0;

    // What the device reports: shown and stored, never sent back. A strip without the choice ignores the source.
    OriginMicrophoneStrip& setValueMIC(const QString& source);
    OriginMicrophoneStrip& setValue48V(bool on);

    /// The level is in tenths of a dB; 1 marks a clip.
    virtual OriginMicrophoneStrip& setVolumeMeter(int level);

protected:
    enum class Selector { None, Shown };

    static inline const QString sourceKey = QStringLiteral("MIC");
    static inline const QString phantomKey = QStringLiteral("48V");
    /// The sources' words, which are also the names of their buttons.
    static inline const QStringList sources{"Mic1", "Mic35", "MicHP"};

    OriginMicrophoneStrip(QWidget* parent, const QString& name, const NameBand::Look& band);

    /// Takes the blocks that have the sources (or null) and "48V". They may be one and the same.
    void attachButtons(ButtonBlock* selector, ButtonBlock* switches);

    VolumeMeterS1M1* meter() const { return mMeter; }
    ButtonBlock* selector() const { return mSelector; }
    ButtonBlock* switches() const { return mSwitches; }

    virtual void showSource(const QString& source) = 0;
    /// The source that the device is to get.
    virtual QString currentSource() const = 0;
    /// The form in which this page's workspaces have the state of the "48V" button.
    virtual QVariant storedPhantom(bool on) const = 0;

    StoredKeys storedKeys() const override;
    void restoreControls() override;
    void sendValues() override;

private:
    VolumeMeterS1M1* mMeter;
    ButtonBlock* mSelector = nullptr;
    ButtonBlock* mSwitches = nullptr;
};
