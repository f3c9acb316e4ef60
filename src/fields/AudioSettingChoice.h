#pragma once

#include "AudioSettingNotice.h"

#include <functional>

/// Where the user picks the interface's sample rate and buffer size: a head bar, or the settings window's Audio page.
struct AudioSettingBoxes {
    /// Holds the boxes. A refusal is told over it, in the font and the language below.
    QWidget* owner;
    QFont font;
    QString language;
    /// Fills the setting's box with the values offered and selects the one in force, or none where that one is not
    /// offered. Reports nothing.
    std::function<void(AudioSetting setting, const QList<unsigned>& offered, unsigned inForce)> show;
};

/// Sets on the active interface what the user picked in one of the boxes, and returns whether the system set it. When
/// it does not, the box goes back to the value in force, and the first such refusal of each setting in a run is told,
/// in whichever boxes it happens: the system does not change its mind, and the boxes show the rest.
bool chooseAudioSetting(const AudioSettingBoxes& boxes, AudioSetting setting, const QString& value);
