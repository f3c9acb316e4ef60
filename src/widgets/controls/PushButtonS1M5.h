/*
 * Joins four routes and four types in one cluster with a single ButtonID range. The constructor
 * fixes the names, the enum gives their positions, and arrange passes on how many of them are
 * routes. Those three have to agree, since the named setters and getters pass bare positions.
 */
#pragma once

#include "ButtonCluster.h"

/// The route and the type of the reverb.
class PushButtonS1M5 : public TypedCluster<PushButtonS1M5> {
    Q_OBJECT

public:
    // NC comes first, so IN1 is 1 and OFF is 4 here, while in PushButtonS1M4 they are 0 and 3.
    enum ButtonID { ButtonNC, ButtonIN1, ButtonIN2, ButtonIN12, ButtonOFF, ButtonSTU, ButtonLIVE, ButtonHALL };

    // Designated initializers must keep the order in which the settings type declares its members,
    // so a new one cannot go just anywhere.
    explicit PushButtonS1M5(QWidget* parent = nullptr)
        : TypedCluster({.textRow = {"NC", "IN1", "IN2", "IN12"},
                        .boxRow = {"OFF", "STU", "LIVE", "HALL"},
                        .corners = Corners::Fixed,
                        .referenceButton = "STU"},
                       parent) {}

    PushButtonS1M5& setPushButtonStateNC(bool on) { return setOnAt(ButtonNC, on); }
    PushButtonS1M5& setPushButtonStateIN1(bool on) { return setOnAt(ButtonIN1, on); }
    PushButtonS1M5& setPushButtonStateIN2(bool on) { return setOnAt(ButtonIN2, on); }
    PushButtonS1M5& setPushButtonStateIN12(bool on) { return setOnAt(ButtonIN12, on); }
    PushButtonS1M5& setPushButtonStateOFF(bool on) { return setOnAt(ButtonOFF, on); }
    PushButtonS1M5& setPushButtonStateSTU(bool on) { return setOnAt(ButtonSTU, on); }
    PushButtonS1M5& setPushButtonStateLIVE(bool on) { return setOnAt(ButtonLIVE, on); }
    PushButtonS1M5& setPushButtonStateHALL(bool on) { return setOnAt(ButtonHALL, on); }

    bool getPushButtonStateNC() const { return isOnAt(ButtonNC); }
    bool getPushButtonStateIN1() const { return isOnAt(ButtonIN1); }
    bool getPushButtonStateIN2() const { return isOnAt(ButtonIN2); }
    bool getPushButtonStateIN12() const { return isOnAt(ButtonIN12); }
    bool getPushButtonStateOFF() const { return isOnAt(ButtonOFF); }
    bool getPushButtonStateSTU() const { return isOnAt(ButtonSTU); }
    bool getPushButtonStateLIVE() const { return isOnAt(ButtonLIVE); }
    bool getPushButtonStateHALL() const { return isOnAt(ButtonHALL); }

signals:
    void buttonStateChanged(PushButtonS1M5::ButtonID button, bool state);

protected:
    // The 4 counts the routes; the number of types is not passed.
    ClusterLayout arrange() const override { return ClusterLayout::routesOverTypes(size(), 4); }
};
