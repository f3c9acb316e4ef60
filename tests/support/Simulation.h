#pragma once

#include "simulated/SimulatedPlatform.h"

#include <QStringList>

/// A fresh simulated platform for the lifetime of this object, with its interface plugged in. The meters stand still
/// until `simulation->setStreaming(true)`. Declare it before the window or device object that talks to it.
///
///     Simulation simulation({.mode = SimulationSetup::Live});
///     simulation->turnKnob(0x2104, 26);
///     QCOMPARE(simulation.take(1), QStringList{"2105=1"});
class Simulation {
public:
    explicit Simulation(SimulationSetup setup = {});
    /// By the name that QCC_SIMULATE would hold: "pro", "live", "easy", "mobile" or "factory".
    explicit Simulation(const char* mode);
    ~Simulation();
    Q_DISABLE_COPY_MOVE(Simulation)

    SimulatedPlatform& platform() const { return *mPlatform; }
    SimulatedInterface* operator->() const { return &mPlatform->device(); }

    /// Replaces the platform, as a new run of the program gets a new one. Only an interface with a state file in its
    /// setup comes back as it was; the old one is gone first, once nothing holds it any more.
    void restart();

    /// Waits until at least `count` commands have arrived since the last take, and returns all of them as texts.
    QStringList take(size_t count = 0) const;

    /// Hexadecimal id and decimal value: "2104=26".
    static QString text(quint16 id, qint32 value);

private:
    void install();

    SimulationSetup mSetup;
    std::shared_ptr<SimulatedPlatform> mPlatform;
};
