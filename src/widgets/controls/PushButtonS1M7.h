/*
 * Runs a single toggle through the same cluster base as the larger groups, so its one ButtonID is
 * 0.
 */
#pragma once

#include "ButtonCluster.h"

/// MUTE alone, with round ends.
class PushButtonS1M7 : public TypedCluster<PushButtonS1M7> {
    Q_OBJECT

public:
    enum ButtonID { ButtonMUTE };

    // corners is not set, so the default of the settings type applies.
    explicit PushButtonS1M7(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"MUTE"}, .referenceButton = "MUTE"}, parent) {}

    PushButtonS1M7& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M7& setPushButtonStateMUTE(bool on) { return setOnAt(ButtonMUTE, on); }

    PushButtonS1M7& setPushButtonClickedMUTE(bool on) { return setClickedAt(ButtonMUTE, on); }

    bool getPushButtonStateMUTE() const { return isOnAt(ButtonMUTE); }

signals:
    void buttonStateChanged(PushButtonS1M7::ButtonID button, bool state);

protected:
    // One column and the row list {0} give the only toggle the only row.
    ClusterLayout arrange() const override { return ClusterLayout::evenRows(size(), columns(1), {0}); }
};
