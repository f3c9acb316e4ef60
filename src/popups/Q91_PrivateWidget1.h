#pragma once

#include "DuckingWindow.h"

/// The Q91's ducking pop-up: one switch for both inputs, and eight sources.
class Q91_PrivateWidget1 : public DuckingWindow {
    Q_OBJECT
public:
    explicit Q91_PrivateWidget1(QWidget* parent = nullptr, const QString& name = {});

    /// With `viaToggle` a change is sent as if the user had made it. `announce` reports both work states.
    void setButtonOFFChecked(bool on, bool viaToggle, bool announce);

    /// Shows or hides the rows from Playback 3/4 on. Hidden rows still count in the map bytes.
    void setPlayback3_4BackIsVisible(bool visible);

    void setIN1AUXChecked(bool on, bool announce) { setSource(IN1, Aux, on, announce); }
    void setIN2AUXChecked(bool on, bool announce) { setSource(IN2, Aux, on, announce); }
    void setIN1BTChecked(bool on, bool announce) { setSource(IN1, Bluetooth, on, announce); }
    void setIN2BTChecked(bool on, bool announce) { setSource(IN2, Bluetooth, on, announce); }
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
    void setplayback9_10IN1Checked(bool on, bool announce) { setSource(IN1, Playback9_10, on, announce); }
    void setplayback9_10IN2Checked(bool on, bool announce) { setSource(IN2, Playback9_10, on, announce); }

private:
    enum Source { Aux, Bluetooth, Otg, Playback1_2, Playback3_4, Playback5_6, Playback7_8, Playback9_10 };
};
