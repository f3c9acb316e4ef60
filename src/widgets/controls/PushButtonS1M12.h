/*
 * Offers 48V and AUTO as a cluster without a text row, with each state call forwarded by ButtonID.
 */
#pragma once

#include "ButtonCluster.h"

/// 48V and AUTO in the rows that they have in PushButtonS1M10.
class PushButtonS1M12 : public TypedCluster<PushButtonS1M12> {
    Q_OBJECT

public:
    // 48V is 0 here but 3 in PushButtonS1M10, so the values of the two enums are not
    // interchangeable.
    enum ButtonID { Button48V, ButtonAUTO };

    explicit PushButtonS1M12(QWidget* parent = nullptr)
        : TypedCluster({.toggles = {"48V", "AUTO"}, .referenceButton = "AUTO", .boxFont = onePointLess}, parent) {}

    PushButtonS1M12& setPushButtonState48V(bool on) { return setOnAt(Button48V, on); }
    PushButtonS1M12& setPushButtonStateAUTO(bool on) { return setOnAt(ButtonAUTO, on); }

    bool getPushButtonState48V() const { return isOnAt(Button48V); }
    bool getPushButtonStateAUTO() const { return isOnAt(ButtonAUTO); }

signals:
    void buttonStateChanged(PushButtonS1M12::ButtonID button, bool state);

protected:
    // The 0 stands for no microphones and the 2 for the toggles.
    ClusterLayout arrange() const override { return ClusterLayout::microphonesOverToggles(size(), 0, 2); }
};
