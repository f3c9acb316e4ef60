#pragma once

#include "UpdaterFirmwareQ1.h"
#include "UpdaterSoftware.h"

/// Chooses the updater for the application, or for the firmware of the connected model.
class UpdaterFactory {
public:
    enum Type { Software = 0, Firmware = 1 };

    /// How the connected model takes its firmware. A model's window sets it; series Q knows 0 and 1.
    static inline int mMethod = 0;

    /// Null for an unknown type or method.
    static UpdaterBase* getUpdater(int type) {
        if (type == Software)
            return &UpdaterSoftware::instance();
        if (type == Firmware && (mMethod == 0 || mMethod == 1))
            return &UpdaterFirmwareQ1::instance();
        return nullptr;
    }
};
