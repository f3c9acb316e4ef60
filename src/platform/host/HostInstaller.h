#pragma once

#include "Installer.h"

/// Starts the script only where it can work, because the program ends once it has started.
class HostInstaller : public Installer {
public:
    bool start(const InstallRequest& request) override;
};
