#pragma once

#include "Installer.h"

#include <QList>

/// Records what it is asked to install.
class SimulatedInstaller : public Installer {
public:
    bool start(const InstallRequest& request) override {
        mRequests.append(request);
        return mStarts;
    }

    /// An install that starts ends the program's event loops.
    void setStarts(bool starts) { mStarts = starts; }
    const QList<InstallRequest>& requests() const { return mRequests; }

private:
    QList<InstallRequest> mRequests;
    bool mStarts = true;
};
