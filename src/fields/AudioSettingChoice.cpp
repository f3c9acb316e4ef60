#include "AudioSettingChoice.h"

#include "HeadBar.h"
#include "RunMessageBox.h"
#include "USBAudioAPI.h"

#include <QTimer>

#include <utility>

namespace {

bool& refusalTold(AudioSetting setting) {
    static bool sampleRate = false;
    static bool bufferSize = false;
    return setting == AudioSetting::SampleRate ? sampleRate : bufferSize;
}

bool set(AudioSetting setting, unsigned value) {
    USBAudioAPI& audio = USBAudioAPI::mInstance;
    return setting == AudioSetting::SampleRate ? audio.setSampleRateOfActiveDevice(value)
                                               : audio.setBufferSizeOfActiveDevice(value);
}

/// Fills the box as the window does when the value changes, and returns what it offers.
QList<unsigned> showInForce(HeadBar& bar, AudioSetting setting) {
    const USBAudioAPI& audio = USBAudioAPI::mInstance;
    if (setting == AudioSetting::SampleRate) {
        QList<unsigned> offered = audio.getSampleRateOfActiveDeviceSupported();
        bar.modifySampleRateList(offered, audio.getSampleRateOfActiveDevice());
        return offered;
    }
    QList<unsigned> offered = audio.getBufferSizeOfActiveDeviceSupported();
    bar.modifyBufferSizeList(offered, audio.getBufferSizeOfActiveDevice());
    return offered;
}

void tell(HeadBar& bar, AudioSetting setting, const QString& refused) {
    auto* content = new AudioSettingNotice(setting, refused);
    content->setFont(bar.barFont());
    content->setLanguage(bar.language());
    static_cast<void>(runMessageBox(content, &bar, {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact));
}

} // namespace

void chooseAudioSetting(HeadBar& bar, AudioSetting setting, const QString& value) {
    const unsigned wanted = value.toUInt();
    if (set(setting, wanted))
        return;
    // The box is still announcing the change, so it is put back afterwards.
    QTimer::singleShot(0, &bar, [&bar, setting, wanted, value] {
        // A value that the interface no longer offers was refused for that, as the refilled box shows. Only the
        // system's refusal needs words.
        if (showInForce(bar, setting).contains(wanted) && !std::exchange(refusalTold(setting), true))
            tell(bar, setting, value);
    });
}
