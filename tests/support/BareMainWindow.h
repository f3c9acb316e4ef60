/*
 * Records, in one list, what the base window asks of a model's window. Requests pass through
 * send() to the device, and the frames it reports go back to the base by their id.
 */
#pragma once

#include "DeviceQ91.h"
#include "MainWindow_Base.h"

#include <QStringList>

/// The least that a model's window is: it talks to a Q91, has no pages, and lists what its base asked of it.
class BareMainWindow : public MainWindow_Base {
public:
    explicit BareMainWindow(QWidget* parent = nullptr) : MainWindow_Base(parent) {
        assignDevice(&mQ91, "Q91");
        mHeartBeatEnabled = true;
        connect(&mQ91, &DeviceType1::newFrameReceived, this, [this](DeviceType1::FrameInfo frame) {
            // Frames with any other id are ignored and leave no entry in calls.
            if (frame.id == authId)
                setAuthResult(frame.value);
            else if (frame.id == heartBeatId)
                resetHeartBeat();
        });
    }

    using MainWindow_Base::in_mTimerFrameRate_timeout;
    using MainWindow_Base::in_mTimerHeartBeat_timeout;
    using MainWindow_Base::mHeartBeatEnabled;

    static constexpr quint16 authId = 0x1101;
    static constexpr quint16 heartBeatId = 0x1124;

    QStringList calls;

private:
    void send(const QString& command) {
        // Listed before the device acts, so an entry that the device causes during the call comes
        // after it.
        calls.append(command);
        mQ91.in_fieldSystem_attributeChanged("MainWindow", command, "1");
    }

    void sendAuthInfoToDevice() override { send("Auth"); }
    void sendHeartBeatToDevice() override { send("HeartBeat"); }
    // A result of 1 is listed as "result 1".
    void onAuthResult(int result) override { calls.append("result " + QString::number(result)); }
    void onDeviceDisconnected() override { calls.append("disconnected"); }
    void onHeartBeatTimeout() override { calls.append("timeout"); }
    // Only the attribute's name is kept; its value is dropped.
    void onUSBAudioAttributeChanged(const QString& attribute, const QString&) override { calls.append(attribute); }

    DeviceQ91 mQ91;
};
