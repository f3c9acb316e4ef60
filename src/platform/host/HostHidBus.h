#pragma once

#include "HidBus.h"

/// The host's HID devices, through hidapi.
class HostHidBus : public HidBus {
public:
    int init() override;
    int exit() override;
    std::unique_ptr<HidEndpoint> open(quint16 vendorId, quint16 productId) override;
};
