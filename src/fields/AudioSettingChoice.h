#pragma once

#include "AudioSettingNotice.h"

class HeadBar;

/// Sets on the active interface what the user picked in a head bar's sample-rate or buffer-size box. When the system
/// does not set it, the box goes back to the value in force, and the first such refusal of each setting in a run is
/// told: the system does not change its mind, and the box shows the rest.
void chooseAudioSetting(HeadBar& bar, AudioSetting setting, const QString& value);
