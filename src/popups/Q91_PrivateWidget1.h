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

    void setIN1AUXChecked(bool on, bool announce) { setSource(IN1, "AUX", on, announce); }
    void setIN2AUXChecked(bool on, bool announce) { setSource(IN2, "AUX", on, announce); }
    void setIN1BTChecked(bool on, bool announce) { setSource(IN1, "BT", on, announce); }
    void setIN2BTChecked(bool on, bool announce) { setSource(IN2, "BT", on, announce); }
    void setplayback9_10IN1Checked(bool on, bool announce) { setSource(IN1, "Playback9_10", on, announce); }
    void setplayback9_10IN2Checked(bool on, bool announce) { setSource(IN2, "Playback9_10", on, announce); }
};
