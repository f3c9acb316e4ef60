#pragma once

#include "LoginItems.h"

/// Desktop entries in the "autostart" folder of XDG_CONFIG_HOME.
class XdgLoginItems : public LoginItems {
public:
    bool add(const QString& name, const QString& program) override;
    bool remove(const QString& name) override;
};
