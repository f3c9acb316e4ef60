#pragma once

#include "UpdaterBase.h"

/// Replaces the application with the one on a disk image.
class UpdaterSoftware : public UpdaterBase {
    Q_OBJECT
public:
    static UpdaterSoftware& instance();

    /// What the manifest offers; empty when it does not say.
    static QString offeredVersion() { return manifestText("Software", "Mac", "Version"); }
    static QString offeredUrl() { return manifestText("Software", "Mac", "URL"); }

    /// Starts the install script and ends the application, or reports "UpdateState" "Failed".
    void doUpdate(const QString& path) override;

private:
    UpdaterSoftware();
};
