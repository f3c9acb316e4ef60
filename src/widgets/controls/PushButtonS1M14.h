/*
 * Puts two MUTE toggles, one for each side, behind named calls that forward a ButtonID.
 */
#pragma once

#include "ButtonCluster.h"

/// MUTE for each side of an unlinked strip.
class PushButtonS1M14 : public TypedCluster<PushButtonS1M14> {
    Q_OBJECT

public:
    enum ButtonID { ButtonMUTELeft, ButtonMUTERight };

    explicit PushButtonS1M14(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"MUTELeft", "MUTERight"}, .referenceButton = "MUTELeft"}, parent) {}

    PushButtonS1M14& setPushButtonWeightWidth(int percent) { return withWeightWidth(percent); }

    PushButtonS1M14& setPushButtonStateMUTELeft(bool on) { return setOnAt(ButtonMUTELeft, on); }
    PushButtonS1M14& setPushButtonStateMUTERight(bool on) { return setOnAt(ButtonMUTERight, on); }

    PushButtonS1M14& setPushButtonClickedMUTELeft(bool on) { return setClickedAt(ButtonMUTELeft, on); }
    PushButtonS1M14& setPushButtonClickedMUTERight(bool on) { return setClickedAt(ButtonMUTERight, on); }

    bool getPushButtonStateMUTELeft() const { return isOnAt(ButtonMUTELeft); }
    bool getPushButtonStateMUTERight() const { return isOnAt(ButtonMUTERight); }

signals:
    // The enum is written with its class name because Qt's string-based connect compares parameter
    // types as they are written.
    void buttonStateChanged(PushButtonS1M14::ButtonID button, bool state);

protected:
    // Two columns and the single row 0 put both toggles side by side, in the order of the toggles
    // list.
    ClusterLayout arrange() const override { return ClusterLayout::evenRows(size(), columns(2), {0}); }
};
