#include "AutoGainFlow.h"

#include "AutoGainS1M1.h"
#include "ButtonBlock.h"
#include "StripBase.h"
#include "ValueControl.h"

#include <QPointer>

namespace {

constexpr int headroomDb = 5;

/// The whole gain that brings a level, in tenths of a dB, up to the headroom.
int gainFor(int level) {
    return level / -10 - headroomDb;
}

} // namespace

void AutoGainFlow::openFrom(ButtonBlock& buttons) {
    connect(&buttons, &ButtonBlock::stateChanged, this, [this, &buttons](const QString& button) {
        if (button == u"AUTO")
            run(buttons);
    });
}

void AutoGainFlow::changeLanguage(const QString& language) {
    mLanguage = languageNamed(language).value_or(mLanguage);
    if (mAutoGain)
        mAutoGain->changeLanguage(language);
}

void AutoGainFlow::sampleLevel(int level) {
    if (mAutoGain)
        mAutoGain->sampleLevel(float(level / 10.0));
}

void AutoGainFlow::run(ButtonBlock& buttons) {
    prepareDialog();
    mKeepsGain = false;

    const QPointer<AutoGainFlow> alive(this);
    const int level = mAutoGain->exec();
    if (!alive)
        return;

    if (level != AutoGainS1M1::cancelled)
        turnTo(float(gainFor(level)));
    else if (mKeepsGain)
        turnTo(float(mStrip.storedDouble(u"GAIN", mDial.minimum(), mDial.maximum())));
    buttons.setOn(QStringLiteral("AUTO"), false);
}

void AutoGainFlow::prepareDialog() {
    if (!mAutoGain) {
        mAutoGain = new AutoGainS1M1(&mStrip);
        mAutoGain->setModal(true);
        mAutoGain->setMovable(false);
        mAutoGain->setResizable(false);
        connect(mAutoGain, &AutoGainS1M1::attributeChanged, this, &AutoGainFlow::beginMeasuring);
    }
    mAutoGain->setFont(mFont);
    mAutoGain->setChannelString(mChannelWords);
    mAutoGain->changeLanguage(languageName(mLanguage));
}

void AutoGainFlow::beginMeasuring() {
    // A dial that knows no gain has none to put back: the gain stays at the 0 dB that was sent, which the dial shows,
    // rather than at the dial's default, which nobody chose.
    mKeepsGain = mDial.isKnown();
    const float before = mDial.value();
    turnTo(0);
    if (mKeepsGain)
        emit gainKept(before);
}

void AutoGainFlow::turnTo(float gain) {
    mDial.setValue(gain);
    emit gainTurned(mDial.value());
}
