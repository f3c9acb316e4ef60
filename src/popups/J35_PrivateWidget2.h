#pragma once

#include "DuckingWindow.h"

/// The J35's ducking pop-up: a switch for each input, and five sources.
class J35_PrivateWidget2 : public DuckingWindow {
    Q_OBJECT
public:
    explicit J35_PrivateWidget2(QWidget* parent = nullptr, const QString& name = {});

    /// With `viaToggle` a change is sent as if the user had made it. `announce` reports that input's work state.
    void setButtonOFFIN1Checked(bool on, bool viaToggle, bool announce) { setSwitchOf(IN1, on, viaToggle, announce); }
    void setButtonOFFIN2Checked(bool on, bool viaToggle, bool announce) { setSwitchOf(IN2, on, viaToggle, announce); }

    /// Takes a map byte. Without `announce` it is the device's: shown, stored and not sent back.
    void setIn1(unsigned char map, bool announce) { setSources(IN1, map, announce); }
    void setIn2(unsigned char map, bool announce) { setSources(IN2, map, announce); }

    void setIN1OTGChecked(bool on, bool announce) { setSource(IN1, Otg, on, announce); }
    void setIN2OTGChecked(bool on, bool announce) { setSource(IN2, Otg, on, announce); }
    void setplayback1_2IN1Checked(bool on, bool announce) { setSource(IN1, Playback1_2, on, announce); }
    void setplayback1_2IN2Checked(bool on, bool announce) { setSource(IN2, Playback1_2, on, announce); }
    void setplayback3_4IN1Checked(bool on, bool announce) { setSource(IN1, Playback3_4, on, announce); }
    void setplayback3_4IN2Checked(bool on, bool announce) { setSource(IN2, Playback3_4, on, announce); }
    void setplayback5_6IN1Checked(bool on, bool announce) { setSource(IN1, Playback5_6, on, announce); }
    void setplayback5_6IN2Checked(bool on, bool announce) { setSource(IN2, Playback5_6, on, announce); }
    void setplayback7_8IN1Checked(bool on, bool announce) { setSource(IN1, Playback7_8, on, announce); }
    void setplayback7_8IN2Checked(bool on, bool announce) { setSource(IN2, Playback7_8, on, announce); }

private:
    enum Source { Otg, Playback1_2, Playback3_4, Playback5_6, Playback7_8 };

    void setSwitchOf(Input input, bool on, bool viaToggle, bool announce);
};
