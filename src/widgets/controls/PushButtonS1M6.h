/*
 * Holds SOLO and MUTE as left and right pairs and gives each toggle its own named calls. The state
 * and clicked setters forward to setOnAt and setClickedAt, and the getters read through isOnAt.
 * Names, ButtonID values and the two-column layout rely on the same order.
 */
#pragma once

#include "ButtonCluster.h"

/// SOLO over MUTE for each side of an unlinked strip.
class PushButtonS1M6 : public TypedCluster<PushButtonS1M6> {
    Q_OBJECT

public:
    // Each pair is left then right, so SOLO takes 0 and 1, and MUTE takes 2 and 3.
    enum ButtonID { ButtonSOLOLeft, ButtonSOLORight, ButtonMUTELeft, ButtonMUTERight };

    explicit PushButtonS1M6(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"SOLOLeft", "SOLORight", "MUTELeft", "MUTERight"},
                        .corners = Corners::Fixed,
                        .referenceButton = "SOLOLeft"},
                       parent) {}

    PushButtonS1M6& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M6& setPushButtonStateSOLOLeft(bool on) { return setOnAt(ButtonSOLOLeft, on); }
    PushButtonS1M6& setPushButtonStateSOLORight(bool on) { return setOnAt(ButtonSOLORight, on); }
    PushButtonS1M6& setPushButtonStateMUTELeft(bool on) { return setOnAt(ButtonMUTELeft, on); }
    PushButtonS1M6& setPushButtonStateMUTERight(bool on) { return setOnAt(ButtonMUTERight, on); }

    PushButtonS1M6& setPushButtonClickedSOLOLeft(bool on) { return setClickedAt(ButtonSOLOLeft, on); }
    PushButtonS1M6& setPushButtonClickedSOLORight(bool on) { return setClickedAt(ButtonSOLORight, on); }
    PushButtonS1M6& setPushButtonClickedMUTELeft(bool on) { return setClickedAt(ButtonMUTELeft, on); }
    PushButtonS1M6& setPushButtonClickedMUTERight(bool on) { return setClickedAt(ButtonMUTERight, on); }

    bool getPushButtonStateSOLOLeft() const { return isOnAt(ButtonSOLOLeft); }
    bool getPushButtonStateSOLORight() const { return isOnAt(ButtonSOLORight); }
    bool getPushButtonStateMUTELeft() const { return isOnAt(ButtonMUTELeft); }
    bool getPushButtonStateMUTERight() const { return isOnAt(ButtonMUTERight); }

signals:
    void buttonStateChanged(PushButtonS1M6::ButtonID button, bool state);

protected:
    // Two columns turn the four positions into two rows: 0 and 1 above, 2 and 3 below. No row list
    // is given, so the order of toggles decides which pair is on top.
    ClusterLayout arrange() const override { return ClusterLayout::paddedRows(size(), columns(2)); }
};
