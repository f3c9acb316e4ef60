#pragma once

#include "MessageBoxContent.h"

/// What the user can set on the interface from a head bar or the Audio page, through the system's audio devices.
enum class AudioSetting { SampleRate, BufferSize };

/// Tells that the system has not let a sample rate or a buffer size be set, and that the interface keeps its own.
/// Answers "Ok".
class AudioSettingNotice : public MessageBoxContent {
    Q_OBJECT
public:
    /// `refused` is the value that was asked for, as a bare number.
    AudioSettingNotice(AudioSetting setting, const QString& refused, QWidget* parent = nullptr);
};
