/*
 * Holds six toggles as three pairs, with the left and right side of each kind next to each other.
 * The order of the names, the order of ButtonID and the row list in arrange depend on one another.
 * The state and clicked calls forward a ButtonID to the base, and the setters return the object
 * for chaining.
 */
#pragma once

#include "ButtonCluster.h"

/// Phase invert (ANTI) over SOLO over MUTE for each side of an unlinked strip.
class PushButtonS1M13 : public TypedCluster<PushButtonS1M13> {
    Q_OBJECT

public:
    // Left values are even and right ones odd: MUTERight is 3, the second half of the second pair.
    enum ButtonID { ButtonSOLOLeft, ButtonSOLORight, ButtonMUTELeft, ButtonMUTERight, ButtonANTILeft, ButtonANTIRight };

    explicit PushButtonS1M13(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"SOLOLeft", "SOLORight", "MUTELeft", "MUTERight", "ANTILeft", "ANTIRight"},
                        .referenceButton = "SOLOLeft"},
                       parent) {}

    PushButtonS1M13& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M13& setPushButtonStateSOLOLeft(bool on) { return setOnAt(ButtonSOLOLeft, on); }
    PushButtonS1M13& setPushButtonStateSOLORight(bool on) { return setOnAt(ButtonSOLORight, on); }
    PushButtonS1M13& setPushButtonStateMUTELeft(bool on) { return setOnAt(ButtonMUTELeft, on); }
    PushButtonS1M13& setPushButtonStateMUTERight(bool on) { return setOnAt(ButtonMUTERight, on); }
    PushButtonS1M13& setPushButtonStateANTILeft(bool on) { return setOnAt(ButtonANTILeft, on); }
    PushButtonS1M13& setPushButtonStateANTIRight(bool on) { return setOnAt(ButtonANTIRight, on); }

    // These go to setClickedAt, not setOnAt; the getters below read through isOnAt.
    PushButtonS1M13& setPushButtonClickedSOLOLeft(bool on) { return setClickedAt(ButtonSOLOLeft, on); }
    PushButtonS1M13& setPushButtonClickedSOLORight(bool on) { return setClickedAt(ButtonSOLORight, on); }
    PushButtonS1M13& setPushButtonClickedMUTELeft(bool on) { return setClickedAt(ButtonMUTELeft, on); }
    PushButtonS1M13& setPushButtonClickedMUTERight(bool on) { return setClickedAt(ButtonMUTERight, on); }
    PushButtonS1M13& setPushButtonClickedANTILeft(bool on) { return setClickedAt(ButtonANTILeft, on); }
    PushButtonS1M13& setPushButtonClickedANTIRight(bool on) { return setClickedAt(ButtonANTIRight, on); }

    bool getPushButtonStateSOLOLeft() const { return isOnAt(ButtonSOLOLeft); }
    bool getPushButtonStateSOLORight() const { return isOnAt(ButtonSOLORight); }
    bool getPushButtonStateMUTELeft() const { return isOnAt(ButtonMUTELeft); }
    bool getPushButtonStateMUTERight() const { return isOnAt(ButtonMUTERight); }
    bool getPushButtonStateANTILeft() const { return isOnAt(ButtonANTILeft); }
    bool getPushButtonStateANTIRight() const { return isOnAt(ButtonANTIRight); }

signals:
    void buttonStateChanged(PushButtonS1M13::ButtonID button, bool state);

protected:
    // With two columns, each list entry places one pair: SOLO goes to row 1, MUTE to row 2 and
    // ANTI to row 0. MUTERight, at position 3, thus stands in the bottom row.
    ClusterLayout arrange() const override { return ClusterLayout::evenRows(size(), columns(2), {1, 2, 0}); }
};
