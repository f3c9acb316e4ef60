#pragma once

#include "DeviceJ35.h"
#include "DeviceQ91.h"
#include "Simulation.h"
#include "USBHIDAPI.h"

#include <QTest>

#include <atomic>
#include <mutex>

/// A running device object on a simulated interface of its model, and what its reader thread has emitted.
template <typename Device>
class Link {
public:
    /// Neither model has a use for it, so it marks a place in the stream.
    static constexpr quint16 markerId = 0xFFFF;

    explicit Link(SimulationSetup::Mode mode = SimulationSetup::Pro)
        : simulation({.model = std::is_same_v<Device, DeviceQ91> ? SimulationSetup::Q91 : SimulationSetup::J35,
                      .mode = mode}) {
        QObject::connect(&device, &DeviceType1::newFrameReceived, [this](DeviceType1::FrameInfo frame) {
            const std::scoped_lock lock(mMutex);
            mFrames.push_back({frame.id, frame.value});
        });
        QObject::connect(&device, &DeviceBase::deviceDisconnected, [this] { ++disconnections; });
        reconnect();
    }

    ~Link() { device.close(); }

    void reconnect() {
        QVERIFY(USBHIDAPI::openDevice(device.vendorId(), device.productId()));
        device.start();
    }

    /// Everything that has been queued since the last call, once the interface has it.
    QStringList sent() {
        device.sendFrame({markerId, 0});
        waitFor([this] { return !simulation->received().empty() && simulation->received().back().id == markerId; });
        QStringList frames = simulation.take();
        frames.removeLast();
        return frames;
    }

    /// Everything that the interface has had to say since the last call, its answers to the queued frames included.
    SimulatedFrames heard() {
        sent();
        simulation->injectFrame(markerId, 0);
        waitFor([this] {
            const std::scoped_lock lock(mMutex);
            return !mFrames.empty() && mFrames.back().id == markerId;
        });
        const std::scoped_lock lock(mMutex);
        mFrames.pop_back();
        return std::exchange(mFrames, {});
    }

    /// The same by id.
    QMap<quint16, qint32> heardValues() {
        QMap<quint16, qint32> values;
        for (const SimulatedFrame frame : heard())
            values[frame.id] = frame.value;
        return values;
    }

    QMap<quint16, qint32> meters(double seconds = 0.1) {
        heard();
        simulation->sendMeters(seconds);
        return heardValues();
    }

    size_t heardCount() {
        const std::scoped_lock lock(mMutex);
        return mFrames.size();
    }

    Simulation simulation;
    Device device;
    std::atomic<int> disconnections = 0;

private:
    static void waitFor(const std::function<bool()>& condition) {
        if (!QTest::qWaitFor(condition, 20'000))
            qFatal("The marker did not get through");
    }

    std::mutex mMutex;
    SimulatedFrames mFrames;
};
