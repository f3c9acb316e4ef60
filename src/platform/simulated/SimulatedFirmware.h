#pragma once

#include "SimulationSetup.h"

#include <memory>
#include <vector>

struct SimulatedFrame {
    quint16 id;
    qint32 value;
    bool operator==(const SimulatedFrame&) const = default;
};
using SimulatedFrames = std::vector<SimulatedFrame>;

/// The program inside the simulated interface.
class SimulatedFirmware {
public:
    static constexpr quint16 authenticationId = 0x1101;
    static std::unique_ptr<SimulatedFirmware> create(const SimulationSetup& setup) {
        auto firmware = std::make_unique<SimulatedFirmware>();
        firmware->mMode = setup.mode;
        return firmware;
    }

    QString version() const { return mVersion; }
    void setVersion(const QString& version) { mVersion = version; }
    qint32 value(quint16 id) const { return id == authenticationId ? mMode : 0; }
    bool isUpdateRequest(SimulatedFrame command) const { return command.id == 0x111F; }
    SimulatedFrames execute(SimulatedFrame command) { return {{command.id, value(command.id)}}; }
    SimulatedFrames turnKnob(SimulatedFrame change) { return {change}; }
    SimulatedFrames meters(double) const { return {}; }

private:
    qint32 mMode = 0;
    QString mVersion = "74.02.33.36.22";
};
