#include "AudioSettingChoice.h"

#include "RunMessageBox.h"
#include "USBAudioAPI.h"

#include <QTimer>

#include <utility>

namespace {

/// Shared by every head bar and the Audio page.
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
QList<unsigned> showInForce(const AudioSettingBoxes& boxes, AudioSetting setting) {
    const USBAudioAPI& audio = USBAudioAPI::mInstance;
    const bool rate = setting == AudioSetting::SampleRate;
    QList<unsigned> offered =
        rate ? audio.getSampleRateOfActiveDeviceSupported() : audio.getBufferSizeOfActiveDeviceSupported();
    boxes.show(setting, offered, rate ? audio.getSampleRateOfActiveDevice() : audio.getBufferSizeOfActiveDevice());
    return offered;
}

void tell(const AudioSettingBoxes& boxes, AudioSetting setting, const QString& refused) {
    auto* content = new AudioSettingNotice(setting, refused);
    content->setFont(boxes.font);
    content->setLanguage(boxes.language);
    static_cast<void>(runMessageBox(content, boxes.owner, {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact));
}

} // namespace

bool chooseAudioSetting(const AudioSettingBoxes& boxes, AudioSetting setting, const QString& value) {
    const unsigned wanted = value.toUInt();
    if (set(setting, wanted))
        return true;
    // The box is still announcing the change, so it is put back afterwards.
    QTimer::singleShot(0, boxes.owner, [boxes, setting, wanted, value] {
        // A value that the interface no longer offers was refused for that, as the refilled box shows. Only the
        // system's refusal needs words.
        if (showInForce(boxes, setting).contains(wanted) && !std::exchange(refusalTold(setting), true))
            tell(boxes, setting, value);
    });
    return false;
}
