/*
 * Passes the user's choices on the page to the active audio device and announces them. In the
 * other direction, the offered values and the one in force come in through refill(), which both
 * lists share. Each item keeps its bare number as data beside the shown text, and the getters and
 * the search for the current value work on that number.
 */
#include "WidgetAudio1.h"

#include "AudioSettingChoice.h"
#include "LastSent.h"
#include "LayoutPass.h"
#include "USBAudioAPI.h"

#include <QComboBox>
#include <QPushButton>

WidgetAudio1::WidgetAudio1(QWidget* parent, const QString& name) : SettingsList({22, 90, 132}, name, parent) {
    setObjectName("WidgetAudio1");
    // A value that the system refuses is not announced, as it is not set.
    mSampleRate = addChoice({"sample", {"Sample Rate", "采样率"}}, 0.2, [this](const QString& rate) {
        if (chooseAudioSetting(audioSettingBoxes(), AudioSetting::SampleRate, rate))
            announce("SampleRate", rate);
    });
    mBufferSize = addChoice({"bufferSize", {"Buffer Size", "缓冲区大小"}}, 0.15, [this](const QString& size) {
        if (chooseAudioSetting(audioSettingBoxes(), AudioSetting::BufferSize, size))
            announce("BufferSize", size);
    });
    mSafeMode = addSwitch({"safe", {"Safe mode", "安全模式"}}, [this](bool on) {
        USBAudioAPI::mInstance.setSafeModeOfActiveDevice(on);
        announce("SafeMode", flagText(on));
    });
    showFirstRowOnly();
}

void WidgetAudio1::modifySampleRateList(const QList<unsigned>& rates, unsigned current) {
    refill(mSampleRate, rates, current, " Hz");
}

void WidgetAudio1::modifyBufferSizeList(const QList<unsigned>& sizes, unsigned current) {
    refill(mBufferSize, sizes, current, {});
}

// For {44100, 48000, 48000} with 48000 in force and the unit " Hz", the list becomes "44100 Hz"
// and "48000 Hz", with index 1 selected. The unit stays out of the data, since toInt() in the
// getters would read "48000 Hz" as 0.
void WidgetAudio1::refill(QComboBox* choice, const QList<unsigned>& values, unsigned current, const QString& unit) {
    choice->clear();
    for (const unsigned value : values) {
        const QString text = QString::number(value);
        if (choice->findData(text) < 0)
            choice->addItem(text + unit, text);
    }
    // A value in force that is not offered, such as a rate that the system does not tell while nothing plays, selects
    // none: the first item would misstate it.
    choice->setCurrentIndex(choice->findData(QString::number(current)));
    requestLayoutPass(this);
}

// Built anew for each choice, so it carries the language of that moment. The callback captures
// this page and must not outlive it.
AudioSettingBoxes WidgetAudio1::audioSettingBoxes() {
    return {this, pageFont(), languageName(mCaptions.language()),
            [this](AudioSetting setting, const QList<unsigned>& offered, unsigned inForce) {
                // Any setting but the sample rate refills the buffer size list.
                if (setting == AudioSetting::SampleRate)
                    modifySampleRateList(offered, inForce);
                else
                    modifyBufferSizeList(offered, inForce);
            }};
}

void WidgetAudio1::setSafeMode(bool on) {
    mSafeMode->setChecked(on);
}

int WidgetAudio1::getSampleRate() const {
    return mSampleRate->currentData().toInt();
}

int WidgetAudio1::getBufferSize() const {
    return mBufferSize->currentData().toInt();
}

bool WidgetAudio1::getSafeMode() const {
    return mSafeMode->isChecked();
}
