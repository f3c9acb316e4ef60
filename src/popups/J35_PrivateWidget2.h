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

private:
    void setSwitchOf(Input input, bool on, bool viaToggle, bool announce);
};
