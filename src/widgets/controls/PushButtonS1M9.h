/*
 * Offers 48V and MUTE through named calls that forward a ButtonID to the cluster code.
 */
#pragma once

#include "ButtonCluster.h"

/// 48V over MUTE.
class PushButtonS1M9 : public TypedCluster<PushButtonS1M9> {
    Q_OBJECT

public:
    // The position also decides the place: 48V, at 0, stands above MUTE, at 1.
    enum ButtonID { Button48V, ButtonMUTE };

    explicit PushButtonS1M9(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"48V", "MUTE"}, .corners = Corners::Fixed, .referenceButton = "48V"}, parent) {}

    PushButtonS1M9& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M9& setPushButtonState48V(bool on) { return setOnAt(Button48V, on); }
    PushButtonS1M9& setPushButtonStateMUTE(bool on) { return setOnAt(ButtonMUTE, on); }

    PushButtonS1M9& setPushButtonClicked48V(bool on) { return setClickedAt(Button48V, on); }
    PushButtonS1M9& setPushButtonClickedMUTE(bool on) { return setClickedAt(ButtonMUTE, on); }

    bool getPushButtonState48V() const { return isOnAt(Button48V); }
    bool getPushButtonStateMUTE() const { return isOnAt(ButtonMUTE); }

signals:
    void buttonStateChanged(PushButtonS1M9::ButtonID button, bool state);

protected:
    // One column puts the toggles below one another in list order, since no row list is passed.
    ClusterLayout arrange() const override { return ClusterLayout::paddedRows(size(), columns(1)); }
};
