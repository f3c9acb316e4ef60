/*
 * Puts two rows of choices, a text row of three routes and a box row of four types, into one
 * cluster. All seven share one ButtonID range and one signal, so a receiver tells a route from a
 * type by the value. The setters forward to setOnAt and return the object, so calls can be
 * chained.
 */
#pragma once

#include "ButtonCluster.h"

/// The route and the type of the noise reduction.
class PushButtonS1M4 : public TypedCluster<PushButtonS1M4> {
    Q_OBJECT

public:
    // Routes take 0 to 2 and types 3 to 6, with textRow before boxRow; another route would shift
    // OFF and the types after it.
    enum ButtonID { ButtonIN1, ButtonIN2, ButtonIN12, ButtonOFF, ButtonNC1, ButtonNC2, ButtonNC3 };

    explicit PushButtonS1M4(QWidget* parent = nullptr)
        : TypedCluster({.textRow = {"IN1", "IN2", "IN12"},
                        .boxRow = {"OFF", "NC1", "NC2", "NC3"},
                        .corners = Corners::Fixed,
                        .referenceButton = "NC1"},
                       parent) {}

    PushButtonS1M4& setPushButtonStateIN1(bool on) { return setOnAt(ButtonIN1, on); }
    PushButtonS1M4& setPushButtonStateIN2(bool on) { return setOnAt(ButtonIN2, on); }
    PushButtonS1M4& setPushButtonStateIN12(bool on) { return setOnAt(ButtonIN12, on); }
    PushButtonS1M4& setPushButtonStateOFF(bool on) { return setOnAt(ButtonOFF, on); }
    PushButtonS1M4& setPushButtonStateNC1(bool on) { return setOnAt(ButtonNC1, on); }
    PushButtonS1M4& setPushButtonStateNC2(bool on) { return setOnAt(ButtonNC2, on); }
    PushButtonS1M4& setPushButtonStateNC3(bool on) { return setOnAt(ButtonNC3, on); }

    bool getPushButtonStateIN1() const { return isOnAt(ButtonIN1); }
    bool getPushButtonStateIN2() const { return isOnAt(ButtonIN2); }
    bool getPushButtonStateIN12() const { return isOnAt(ButtonIN12); }
    bool getPushButtonStateOFF() const { return isOnAt(ButtonOFF); }
    bool getPushButtonStateNC1() const { return isOnAt(ButtonNC1); }
    bool getPushButtonStateNC2() const { return isOnAt(ButtonNC2); }
    bool getPushButtonStateNC3() const { return isOnAt(ButtonNC3); }

signals:
    void buttonStateChanged(PushButtonS1M4::ButtonID button, bool state);

protected:
    // The 3 is the length of textRow and must change with it.
    ClusterLayout arrange() const override { return ClusterLayout::routesOverTypes(size(), 3); }
};
