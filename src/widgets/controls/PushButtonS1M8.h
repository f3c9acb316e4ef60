/*
 * Combines a microphone text row with two toggles and gives each of the five buttons named access.
 * The constructor lists the names, and the calls reach them by ButtonID. The clicked path is
 * offered for MUTE alone.
 */
#pragma once

#include "ButtonCluster.h"

/// The microphone choice beside 48V and MUTE.
class PushButtonS1M8 : public TypedCluster<PushButtonS1M8> {
    Q_OBJECT

public:
    // Toggles follow the three microphones, so MUTE is 4 although it is second in its own list.
    enum ButtonID { ButtonMic1, ButtonMic35, ButtonMicHP, Button48V, ButtonMUTE };

    // The boxes and the text row get separate font rules, with the smaller argument for the text
    // row.
    explicit PushButtonS1M8(QWidget* parent = nullptr)
        : TypedCluster({.textRow = {"Mic1", "Mic35", "MicHP"},
                        .toggles = {"48V", "MUTE"},
                        .corners = Corners::Fixed,
                        .referenceButton = "MUTE",
                        .boxFont = scaledTo<85>,
                        .textRowFont = scaledTo<80>},
                       parent) {}

    PushButtonS1M8& setPushButtonStateMic1(bool on) { return setOnAt(ButtonMic1, on); }
    PushButtonS1M8& setPushButtonStateMic35(bool on) { return setOnAt(ButtonMic35, on); }
    PushButtonS1M8& setPushButtonStateMicHP(bool on) { return setOnAt(ButtonMicHP, on); }
    PushButtonS1M8& setPushButtonState48V(bool on) { return setOnAt(Button48V, on); }
    PushButtonS1M8& setPushButtonStateMUTE(bool on) { return setOnAt(ButtonMUTE, on); }

    PushButtonS1M8& setPushButtonClickedMUTE(bool on) { return setClickedAt(ButtonMUTE, on); }

    bool getPushButtonStateMic1() const { return isOnAt(ButtonMic1); }
    bool getPushButtonStateMic35() const { return isOnAt(ButtonMic35); }
    bool getPushButtonStateMicHP() const { return isOnAt(ButtonMicHP); }
    bool getPushButtonState48V() const { return isOnAt(Button48V); }
    bool getPushButtonStateMUTE() const { return isOnAt(ButtonMUTE); }

signals:
    void buttonStateChanged(PushButtonS1M8::ButtonID button, bool state);

protected:
    // Just the size is passed, so a change in the number of names does not reach the layout from
    // here.
    ClusterLayout arrange() const override { return ClusterLayout::microphonesBesideToggles(size()); }
};
