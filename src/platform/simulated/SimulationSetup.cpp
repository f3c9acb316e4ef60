/*
 * Finds a setup by its exact name in a small table. What an entry leaves out keeps the struct's
 * default, so "factory" is also a Q91 in Pro mode.
 */
#include "SimulationSetup.h"

std::optional<SimulationSetup> SimulationSetup::named(const QString& name) {
    static const std::pair<const char*, SimulationSetup> setups[] = {
        {"pro", {.mode = Pro}},
        {"live", {.mode = Live, .livePage = FullPage}},
        {"easy", {.mode = Live, .livePage = EasyPage}},
        {"mobile", {.mode = Mobile}},
        {"factory", {.factoryFresh = true}},
    };
    for (const auto& [setupName, setup] : setups) {
        if (name == QLatin1String(setupName))
            return setup;
    }
    return std::nullopt;
}
