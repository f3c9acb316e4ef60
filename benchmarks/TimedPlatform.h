/*
 * Puts itself between the program and the simulated HID bus: hid() returns this object, and open()
 * wraps the endpoint it gets so that writes pass through here. The time of a mixer write goes into
 * an atomic, which another thread can poll while the program runs.
 */
#pragma once

#include "simulated/SimulatedPlatform.h"

#include <atomic>
#include <chrono>

/// The simulated platform, which also notes when a term of the mixer was last written to the HID endpoint.
class TimedPlatform : public SimulatedPlatform, private HidBus {
public:
    using Clock = std::chrono::steady_clock;
    using SimulatedPlatform::SimulatedPlatform;

    HidBus& hid() override { return *this; }

    /// For any thread.
    Clock::time_point lastMixerWrite() const { return mLastMixerWrite; }

private:
    class Endpoint : public HidEndpoint {
    public:
        Endpoint(std::unique_ptr<HidEndpoint> inner, TimedPlatform& platform)
            : mInner(std::move(inner)), mPlatform(platform) {}

        int read(std::span<quint8> report, std::chrono::milliseconds timeout) override {
            return mInner->read(report, timeout);
        }

        int write(std::span<const quint8> report) override {
            constexpr int idOffset = 6;
            constexpr int mixerGroup = 3;
            // The upper four bits of the byte tell the group, so 0x34 counts as the mixer's. The
            // time is noted before the report is passed on, which leaves out what the simulation
            // spends on it.
            if (report[idOffset] >> 4 == mixerGroup)
                mPlatform.mLastMixerWrite = Clock::now();
            return mInner->write(report);
        }

    private:
        std::unique_ptr<HidEndpoint> mInner;
        TimedPlatform& mPlatform;
    };

    // The qualified call reaches the simulated bus; a plain hid() would return this object and
    // recurse without end.
    int init() override { return SimulatedPlatform::hid().init(); }
    int exit() override { return SimulatedPlatform::hid().exit(); }

    std::unique_ptr<HidEndpoint> open(quint16 vendorId, quint16 productId) override {
        auto inner = SimulatedPlatform::hid().open(vendorId, productId);
        // A failed open stays null, so the caller sees it just as it would without the wrapper.
        return inner ? std::make_unique<Endpoint>(std::move(inner), *this) : nullptr;
    }

    std::atomic<Clock::time_point> mLastMixerWrite;
};
