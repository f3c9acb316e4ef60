#pragma once

#include "UpdaterBase.h"

/// Writes a firmware image, or the one in a zip archive, to the connected interface of series Q.
class UpdaterFirmwareQ1 : public UpdaterBase {
    Q_OBJECT
public:
    static UpdaterFirmwareQ1& instance();

    /// What the manifest offers for a model; empty when it does not say.
    static QString offeredVersion(const QString& model) { return manifestText("Device", model, "Version"); }
    static QString offeredUrl(const QString& model) { return manifestText("Device", model, "URL"); }

    void doUpdate(const QString& path) override;

private:
    UpdaterFirmwareQ1();
};
