/*
 * Installs a simulated platform built from the stored setup, and leaves an unplugged one in its
 * place on destruction.
 */
#include "Simulation.h"

#include <QTest>

namespace {

constexpr int patienceMs = 20'000;

} // namespace

Simulation::Simulation(SimulationSetup setup) : mSetup(std::move(setup)) {
    // Has to precede install(), which builds the platform from this setup, as does each restart.
    mSetup.streamsMeters = false;
    install();
}

Simulation::Simulation(const char* mode) : Simulation(SimulationSetup::named(mode).value()) {}

Simulation::~Simulation() {
    Platform::install(std::make_shared<SimulatedPlatform>(SimulationSetup{.pluggedIn = false}));
}

void Simulation::restart() {
    Platform::install(std::make_shared<SimulatedPlatform>(SimulationSetup{.pluggedIn = false}));
    mPlatform.reset();
    install();
}

void Simulation::install() {
    mPlatform = std::make_shared<SimulatedPlatform>(mSetup);
    Platform::install(mPlatform);
    mPlatform->hid().init();
}

QStringList Simulation::take(size_t count) const {
    SimulatedInterface& device = mPlatform->device();
    // A count of zero is met at once. A timeout only warns, and whatever did arrive is still
    // returned.
    if (!QTest::qWaitFor([&] { return device.received().size() >= count; }, patienceMs))
        qWarning("The simulated interface received fewer than %zu commands", count);

    QStringList texts;
    for (const SimulatedFrame& frame : device.takeReceived())
        texts.append(text(frame.id, frame.value));
    return texts;
}

QString Simulation::text(quint16 id, qint32 value) {
    return QString::asprintf("%04X=%d", id, value);
}
