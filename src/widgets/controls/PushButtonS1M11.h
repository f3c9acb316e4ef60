/*
 * Wraps three toggles in named calls, with the state setters and the clicked setters as two
 * separate paths into the base.
 */
#pragma once

#include "ButtonCluster.h"

/// Phase invert (ANTI) over SOLO over MUTE.
class PushButtonS1M11 : public TypedCluster<PushButtonS1M11> {
    Q_OBJECT

public:
    // The order follows toggles, not the screen: ANTI is last here but stands in the top row.
    enum ButtonID { ButtonSOLO, ButtonMUTE, ButtonANTI };

    explicit PushButtonS1M11(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"SOLO", "MUTE", "ANTI"}, .referenceButton = "SOLO"}, parent) {}

    // The percentage goes on unchanged, and the result is again this class, for chaining.
    PushButtonS1M11& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M11& setPushButtonStateSOLO(bool on) { return setOnAt(ButtonSOLO, on); }
    PushButtonS1M11& setPushButtonStateMUTE(bool on) { return setOnAt(ButtonMUTE, on); }
    PushButtonS1M11& setPushButtonStateANTI(bool on) { return setOnAt(ButtonANTI, on); }

    PushButtonS1M11& setPushButtonClickedSOLO(bool on) { return setClickedAt(ButtonSOLO, on); }
    PushButtonS1M11& setPushButtonClickedMUTE(bool on) { return setClickedAt(ButtonMUTE, on); }
    PushButtonS1M11& setPushButtonClickedANTI(bool on) { return setClickedAt(ButtonANTI, on); }

    bool getPushButtonStateSOLO() const { return isOnAt(ButtonSOLO); }
    bool getPushButtonStateMUTE() const { return isOnAt(ButtonMUTE); }
    bool getPushButtonStateANTI() const { return isOnAt(ButtonANTI); }

signals:
    void buttonStateChanged(PushButtonS1M11::ButtonID button, bool state);

protected:
    // The list gives the row of each toggle in turn: SOLO 1, MUTE 2 and ANTI 0, which puts ANTI on
    // top.
    ClusterLayout arrange() const override { return ClusterLayout::evenRows(size(), columns(1), {1, 2, 0}); }
};
