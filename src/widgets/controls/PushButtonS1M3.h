/*
 * Offers three toggles through named calls, using the microphone layout without any microphones.
 */
#pragma once

#include "ButtonCluster.h"

/// 48V, AUTO and Ducking in the rows that they have in PushButtonS1M1.
class PushButtonS1M3 : public TypedCluster<PushButtonS1M3> {
    Q_OBJECT

public:
    // 48V is 0 here but 3 in PushButtonS1M1, so a value must not be carried over from one enum to
    // the other.
    enum ButtonID { Button48V, ButtonAUTO, ButtonDucking };

    explicit PushButtonS1M3(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"48V", "AUTO", "Ducking"}, .referenceButton = "Ducking", .boxFont = onePointLess},
                       parent) {}

    PushButtonS1M3& setPushButtonState48V(bool on) { return setOnAt(Button48V, on); }
    PushButtonS1M3& setPushButtonStateAUTO(bool on) { return setOnAt(ButtonAUTO, on); }
    PushButtonS1M3& setPushButtonStateDucking(bool on) { return setOnAt(ButtonDucking, on); }

    bool getPushButtonState48V() const { return isOnAt(Button48V); }
    bool getPushButtonStateAUTO() const { return isOnAt(ButtonAUTO); }
    bool getPushButtonStateDucking() const { return isOnAt(ButtonDucking); }

signals:
    void buttonStateChanged(PushButtonS1M3::ButtonID button, bool state);

protected:
    // 0 microphones, but the same 3 toggles and the same layout function as PushButtonS1M1, which
    // keeps the rows of both alike.
    ClusterLayout arrange() const override { return ClusterLayout::microphonesOverToggles(size(), 0, 3); }
};
