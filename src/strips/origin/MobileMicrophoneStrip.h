#pragma once

#include "AutoGainFlow.h"
#include "OriginMicrophoneStrip.h"

class DialS1M5;

/// A microphone input on the Mobile page: a gain dial, automatic gain, and the buttons of equaliser and ducking.
class MobileMicrophoneStrip : public OriginMicrophoneStrip {
    Q_OBJECT

public:
    MobileMicrophoneStrip& setGainRange(float minimum, float maximum) override;
    MobileMicrophoneStrip& setVolumeMeter(int level) override;

    /// The channel's word in the auto-gain dialog, for each language name.
    MobileMicrophoneStrip& setAutoGainChannelString(QHash<QString, QString> words);

    // These two only light their buttons: the states belong to the effects' own windows.
    MobileMicrophoneStrip& setValueEQ(bool on);
    MobileMicrophoneStrip& setValueDucking(bool on);

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

protected:
    MobileMicrophoneStrip(QWidget* parent, const QString& name, Selector selector);

    void showSource(const QString& source) override { selector()->setOn(source, true); }
    QString currentSource() const override { return selector()->getState(); }
    QVariant storedPhantom(bool on) const override { return flagText(on); }
    void announceFirstUse() override;
    void applyFont(const QFont& font) override;
    void layOutControls(const StripGrid& grid) override;

private:
    ButtonBlock* addSelector();

    DialS1M5* mDial;
    AutoGainFlow mAutoGain;
};
