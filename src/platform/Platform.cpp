#include "Platform.h"

#include "host/HostPlatform.h"
#include "simulated/SimulatedPlatform.h"

#include <QDebug>

#include <mutex>

namespace {

std::mutex installedMutex;
std::shared_ptr<Platform> installed;

std::shared_ptr<Platform> chosenByEnvironment() {
    const QString mode = qEnvironmentVariable("QCC_SIMULATE");
    if (auto setup = SimulationSetup::named(mode)) {
        setup->stateFile = qEnvironmentVariable("QCC_SIMULATION_STATE");
        auto simulation = std::make_shared<SimulatedPlatform>(*setup);
        simulation->offerNewerFirmware(setup->factoryFresh);
        simulation->setTray(std::nullopt); // a person runs it, on a desktop that has a tray or not
        return simulation;
    }
    if (!mode.isEmpty())
        qWarning() << "Platform::current //QCC_SIMULATE names no mode:" << mode;
    return std::make_shared<HostPlatform>();
}

} // namespace

Platform& Platform::current() {
    const std::scoped_lock lock(installedMutex);
    if (!installed)
        installed = chosenByEnvironment();
    return *installed;
}

void Platform::install(std::shared_ptr<Platform> platform) {
    // The previous platform dies with the parameter, after the lock is gone: it may have threads to wait for.
    const std::scoped_lock lock(installedMutex);
    installed.swap(platform);
}
