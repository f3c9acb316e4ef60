/*
 * Offers SOLO and MUTE through named calls that forward a ButtonID to the shared cluster code.
 */
#pragma once

#include "ButtonCluster.h"

/// SOLO over MUTE.
class PushButtonS1M2 : public TypedCluster<PushButtonS1M2> {
    Q_OBJECT

public:
    // The values follow the order of toggles, so a new name must go to the same place in both.
    enum ButtonID { ButtonSOLO, ButtonMUTE };

    explicit PushButtonS1M2(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"SOLO", "MUTE"}, .referenceButton = "SOLO"}, parent) {}

    PushButtonS1M2& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M2& setPushButtonStateSOLO(bool on) { return setOnAt(ButtonSOLO, on); }
    PushButtonS1M2& setPushButtonStateMUTE(bool on) { return setOnAt(ButtonMUTE, on); }

    PushButtonS1M2& setPushButtonClickedSOLO(bool on) { return setClickedAt(ButtonSOLO, on); }
    PushButtonS1M2& setPushButtonClickedMUTE(bool on) { return setClickedAt(ButtonMUTE, on); }

    bool getPushButtonStateSOLO() const { return isOnAt(ButtonSOLO); }
    bool getPushButtonStateMUTE() const { return isOnAt(ButtonMUTE); }

signals:
    void buttonStateChanged(PushButtonS1M2::ButtonID button, bool state);

protected:
    // One column with rows 0 and 1 in list order puts SOLO, at position 0, on top.
    ClusterLayout arrange() const override { return ClusterLayout::evenRows(size(), columns(1), {0, 1}); }
};
