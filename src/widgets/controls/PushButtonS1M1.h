/*
 * Presents six named buttons on top of a TypedCluster, which gets their names and fonts from the
 * constructor. The setters and getters turn each button's name into a ButtonID and pass it to
 * setOnAt or isOnAt. The widget's size reaches the layout through arrange.
 */
#pragma once

#include "ButtonCluster.h"

/// The microphone choice over 48V, AUTO and Ducking.
class PushButtonS1M1 : public TypedCluster<PushButtonS1M1> {
    Q_OBJECT

public:
    // The order is that of the constructor's names, textRow first and then toggles, so 48V is 3;
    // change both together.
    enum ButtonID { ButtonMic1, ButtonMic35, ButtonMicHP, Button48V, ButtonAUTO, ButtonDucking };

    explicit PushButtonS1M1(QWidget* parent = nullptr)
        : TypedCluster({.textRow = {"Mic1", "Mic35", "MicHP"},
                        .toggles = {"48V", "AUTO", "Ducking"},
                        .referenceButton = "Ducking",
                        .boxFont = onePointLess,
                        .textRowFont = onePointLess},
                       parent) {}

    // setOnAt returns this class, so calls can be chained.
    PushButtonS1M1& setPushButtonStateMic1(bool on) { return setOnAt(ButtonMic1, on); }
    PushButtonS1M1& setPushButtonStateMic35(bool on) { return setOnAt(ButtonMic35, on); }
    PushButtonS1M1& setPushButtonStateMicHP(bool on) { return setOnAt(ButtonMicHP, on); }
    PushButtonS1M1& setPushButtonState48V(bool on) { return setOnAt(Button48V, on); }
    PushButtonS1M1& setPushButtonStateAUTO(bool on) { return setOnAt(ButtonAUTO, on); }
    PushButtonS1M1& setPushButtonStateDucking(bool on) { return setOnAt(ButtonDucking, on); }

    bool getPushButtonStateMic1() const { return isOnAt(ButtonMic1); }
    bool getPushButtonStateMic35() const { return isOnAt(ButtonMic35); }
    bool getPushButtonStateMicHP() const { return isOnAt(ButtonMicHP); }
    bool getPushButtonState48V() const { return isOnAt(Button48V); }
    bool getPushButtonStateAUTO() const { return isOnAt(ButtonAUTO); }
    bool getPushButtonStateDucking() const { return isOnAt(ButtonDucking); }

signals:
    void buttonStateChanged(PushButtonS1M1::ButtonID button, bool state);

protected:
    // The counts 3 and 3 match the names in textRow and toggles.
    ClusterLayout arrange() const override { return ClusterLayout::microphonesOverToggles(size(), 3, 3); }
};
