#pragma once

#include "Language.h"

#include <QFont>
#include <QHash>
#include <QObject>

class AutoGainS1M1;
class ButtonBlock;
class StripBase;
class ValueControl;

/// What the AUTO button of a microphone strip does: it measures the input at 0 dB and sets the gain that suits it,
/// or puts the old gain back where it knew one. A dialog that is left before Start changes nothing.
///
/// The strip connects both signals and passes on its font, language and meter levels. The dialog is made at the first
/// click, as a child of the strip, where whoever ends a window's dialogs finds it.
class AutoGainFlow : public QObject {
    Q_OBJECT

public:
    AutoGainFlow(StripBase& strip, ValueControl& dial) : mStrip(strip), mDial(dial) {}

    /// Runs at every report of this block's "AUTO", and switches that button off afterwards.
    void openFrom(ButtonBlock& buttons);

    /// The channel's word in the dialog, for each language name.
    void setChannelString(QHash<QString, QString> words) { mChannelWords = std::move(words); }
    void setFont(const QFont& font) { mFont = font; }
    void changeLanguage(const QString& language);

    /// Takes a meter level, in tenths of a dB.
    void sampleLevel(int level);

signals:
    /// The dial has been set to this gain. The strip does what it does when the user turns it.
    void gainTurned(float gain);

    /// The strip stores this as "GAIN" and sends nothing: the workspace keeps the user's gain during a measurement.
    void gainKept(float gain);

private:
    void run(ButtonBlock& buttons);
    void prepareDialog();
    void beginMeasuring();
    void turnTo(float gain);

    StripBase& mStrip;
    ValueControl& mDial;
    AutoGainS1M1* mAutoGain = nullptr;
    QHash<QString, QString> mChannelWords;
    QFont mFont;
    Language mLanguage = Language::English;
    /// Whether an ending other than a result puts the kept gain back.
    bool mKeepsGain = false;
};
