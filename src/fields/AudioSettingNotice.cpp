/*
 * Builds the notice from one of two constant wordings, chosen by the setting, and places its
 * labels from top to bottom above a single "Ok" answer.
 */
#include "AudioSettingNotice.h"

#include <QLabel>

namespace {

struct Wording {
    Bilingual heading;
    Bilingual reason;
    // Appended directly to the refused number, hence the leading space in " Hz": "48000" shows as
    // "48000 Hz", while a buffer size of "512" stays bare.
    const char* unit;
};

constexpr Wording sampleRateWording{{"Sample rate not changed", "采样率未更改"},
                                    {"This system does not let programs set it.", "此系统不允许程序设置采样率。"},
                                    " Hz"};
constexpr Wording bufferSizeWording{{"Buffer size not changed", "缓冲区大小未更改"},
                                    {"This system does not let programs set it.", "此系统不允许程序设置缓冲区大小。"},
                                    ""};

} // namespace

AudioSettingNotice::AudioSettingNotice(AudioSetting setting, const QString& refused, QWidget* parent)
    : MessageBoxContent(parent) {
    const Wording& wording = setting == AudioSetting::SampleRate ? sampleRateWording : bufferSizeWording;
    addLabel(Role::Heading, {8, 2, 84, 16}, wording.heading);
    showText(addLabel(Role::Value, {8, 22, 84, 16}), refused + wording.unit);
    addLabel(Role::Body, {6, 42, 88, 12}, wording.reason);
    addLabel(Role::Body, {6, 55, 88, 12}, {"The interface keeps the one it has.", "音频接口保持原有设置。"});
    addAnswer({okText, "Ok"});
}
