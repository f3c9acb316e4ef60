/*
 * Ties a meter, a gain dial and an auto-gain flow into one strip, and leaves room for a source
 * selector and a balance that a derived constructor may add. A measured level goes to the meter
 * and to the auto-gain flow, whose gains come back as signals. The key overrides treat "MIC" here
 * and pass other keys on to InputStrip. The selector and balance pointers stay null until they are
 * added, so setters and layout test them first.
 */
#include "MicrophoneStrip.h"

#include "DialS1M5.h"
#include "HSliderS1M1.h"
#include "VolumeMeterS1M1.h"

namespace {
const QString sourceKey = QStringLiteral("MIC");
}

// The members are initialised in the order of their declaration. mDial has to stay declared before
// mAutoGain, which is built on the dial.
MicrophoneStrip::MicrophoneStrip(QWidget* parent, const QString& name, Keys keys, const NameBand::Look& band)
    : InputStrip(parent, name, {.minimumSize = {80, 220}, .band = band}, std::move(keys)),
      mMeter(addTextControl<VolumeMeterS1M1>("widgetVolumeMeter")), mDial(addDial<DialS1M5>()),
      mAutoGain(*this, *mDial) {
    mMeter->setWidthRatio(23, 30, 6, 35);
    mMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
    mMeter->setScaleLineHidden(true);
    mDial->showSign(true);

    // A turned gain takes the full route of a gain change, while a kept one is just saved.
    connect(&mAutoGain, &AutoGainFlow::gainTurned, this, [this](float gain) { changeGain(mainLane(), gain); });
    connect(&mAutoGain, &AutoGainFlow::gainKept, this, [this](float gain) { save(gainKey, gain); });
}

MicrophoneStrip& MicrophoneStrip::setGainRange(float minimum, float maximum) {
    mDial->setRange(minimum, maximum);
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setBalanceDefault(float balance) {
    // The fraction is dropped: 99.9 becomes 99.
    mBalanceDefault = int(balance);
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setAutoGainChannelString(QHash<QString, QString> words) {
    mAutoGain.setChannelString(std::move(words));
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setVolumeMeter(int level) {
    mMeter->setValue(level);
    mAutoGain.sampleLevel(level);
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setVolumeMeterClear() {
    mMeter->setMeterClear();
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setVolumeMeterSlip() {
    mMeter->setMeterSlip();
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setValueMIC(const QString& source) {
    // A strip without a selector ignores the source, and adopts no value for it either.
    if (mSelector) {
        mSelector->setOn(source, true);
        adopt(sourceKey, source);
    }
    return *this;
}

MicrophoneStrip& MicrophoneStrip::setValueBalance(float balance) {
    if (mBalance)
        mBalance->setValue(balance, true);
    return *this;
}

void MicrophoneStrip::AppSettingsChanged(const QString& /*objectName*/, const QString& attribute,
                                         const QString& value) {
    if (attribute == u"Language")
        mAutoGain.changeLanguage(value);
}

HSliderS1M1* MicrophoneStrip::addBalance() {
    mBalance = addTextControl<HSliderS1M1>("widgetHSlider");
    return mBalance;
}

// With grid.v at 2.2 and a share of 57, the meter is int(125.4) = 125 high, and the dial starts
// 125 + 2 = 127 below the top of the meter.
void MicrophoneStrip::layOutLevel(const StripGrid& grid, int meterShare) {
    const int meterHeight = int(float(meterShare) * grid.v);
    StripGrid::place(mMeter, 8 * grid.u, grid.band, 32 * grid.u, meterHeight);
    StripGrid::place(mDial, 0, grid.band + meterHeight + int(grid.v), grid.width, 19 * grid.v);
    // The balance keeps its place 48 hundredths below the band, whatever share the meter has.
    if (mBalance)
        StripGrid::place(mBalance, 48.9 * grid.u, grid.band + int(48 * grid.v), 38 * grid.u, grid.band);
}

QVariant MicrophoneStrip::initialValue(const QString& key) const {
    return key == sourceKey && mSelector ? mSelector->buttonNames().first() : InputStrip::initialValue(key);
}

QString MicrophoneStrip::currentText(const QString& key) const {
    return key == sourceKey ? mSelector->getState() : InputStrip::currentText(key);
}

void MicrophoneStrip::restore(const QString& key) {
    // A stored word that names none of the selector's buttons yields no value here, and the
    // selector stays as it is.
    if (key != sourceKey)
        InputStrip::restore(key);
    else if (const std::optional<QString> source = storedChoice(key, mSelector->buttonNames()).read())
        mSelector->setOn(*source, true);
}

bool MicrophoneStrip::isUnreadKey(const QString& key) const {
    if (key != sourceKey || !mSelector)
        return InputStrip::isUnreadKey(key);
    // As for every choice, a later word that names none gives way to the selector's.
    return isWidgetEnable() && isLoading() && !storedChoice(key, mSelector->buttonNames()).isRead();
}

void MicrophoneStrip::applyFont(const QFont& font) {
    InputStrip::applyFont(font);
    mAutoGain.setFont(font);
}

void MicrophoneStrip::announceFirstUse() {
    announce(QStringLiteral("EQ"), QStringLiteral("Off"));
}

void MicrophoneStrip::attachSelector(ButtonBlock* selector) {
    mSelector = selector;
    connect(selector, &ButtonBlock::stateChanged, this, [this](const QString& source) { change(sourceKey, source); });
}
