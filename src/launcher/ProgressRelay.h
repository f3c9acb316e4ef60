#pragma once

#include "DeviceConnectorViewBase.h"

#include <QString>

#include <optional>

/// Turns one updater's progress reports into the texts, the bar and the pages of the connector's view.
class ProgressRelay {
public:
    /// Where each phase of an updater ends when it does not succeed, and where its update ends when it does.
    struct Pages {
        DeviceConnectorViewBase::Page downloadFailed;
        DeviceConnectorViewBase::Page updateFailed;
        /// None where a successful update ends the program, as installing software does: then the update shows
        /// nothing but its failure.
        std::optional<DeviceConnectorViewBase::Page> updateDone = {};
    };

    explicit ProgressRelay(const Pages& pages) : mPages(pages) {}

    void relay(const QString& key, const QString& value, DeviceConnectorViewBase& view);

private:
    struct Phase;

    void relay(const Phase& phase, QStringView item, const QString& value, DeviceConnectorViewBase& view);
    void relayState(const Phase& phase, const QString& state, DeviceConnectorViewBase& view);

    const Pages mPages;
    QString mFileSize = "0B";
    QString mSpeed = "0B/s";
};
