#pragma once

#include "HidBus.h"

#include <memory>

class SimulatedInterface;

/// A bus with nothing on it but the simulated interface.
class SimulatedHidBus : public HidBus {
public:
    explicit SimulatedHidBus(std::shared_ptr<SimulatedInterface> device);

    int init() override;
    /// The program is ending, and its interface writes down its state.
    int exit() override;
    std::unique_ptr<HidEndpoint> open(quint16 vendorId, quint16 productId) override;

private:
    std::shared_ptr<SimulatedInterface> mDevice;
};
