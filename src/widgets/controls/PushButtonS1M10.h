/*
 * Gives a five-button TypedCluster setters and getters by button name. Each one forwards a
 * ButtonID as the position, while the constructor supplies the names in the same order. The places
 * are computed from the current size in arrange.
 */
#pragma once

#include "ButtonCluster.h"

/// The microphone choice over 48V and AUTO.
class PushButtonS1M10 : public TypedCluster<PushButtonS1M10> {
    Q_OBJECT

public:
    // Values 0 to 2 belong to textRow, and 3 and 4 to toggles, so AUTO is 4.
    enum ButtonID { ButtonMic1, ButtonMic35, ButtonMicHP, Button48V, ButtonAUTO };

    explicit PushButtonS1M10(QWidget* parent = nullptr)
        : TypedCluster({.textRow = {"Mic1", "Mic35", "MicHP"},
                        .toggles = {"48V", "AUTO"},
                        .referenceButton = "AUTO",
                        .boxFont = onePointLess,
                        .textRowFont = onePointLess},
                       parent) {}

    PushButtonS1M10& setPushButtonStateMic1(bool on) { return setOnAt(ButtonMic1, on); }
    PushButtonS1M10& setPushButtonStateMic35(bool on) { return setOnAt(ButtonMic35, on); }
    PushButtonS1M10& setPushButtonStateMicHP(bool on) { return setOnAt(ButtonMicHP, on); }
    PushButtonS1M10& setPushButtonState48V(bool on) { return setOnAt(Button48V, on); }
    PushButtonS1M10& setPushButtonStateAUTO(bool on) { return setOnAt(ButtonAUTO, on); }

    bool getPushButtonStateMic1() const { return isOnAt(ButtonMic1); }
    bool getPushButtonStateMic35() const { return isOnAt(ButtonMic35); }
    bool getPushButtonStateMicHP() const { return isOnAt(ButtonMicHP); }
    bool getPushButtonState48V() const { return isOnAt(Button48V); }
    bool getPushButtonStateAUTO() const { return isOnAt(ButtonAUTO); }

signals:
    // The signal is declared in this class because moc does not support Q_OBJECT in class
    // templates such as TypedCluster.
    void buttonStateChanged(PushButtonS1M10::ButtonID button, bool state);

protected:
    // 3 microphones and 2 toggles, as named in the constructor.
    ClusterLayout arrange() const override { return ClusterLayout::microphonesOverToggles(size(), 3, 2); }
};
