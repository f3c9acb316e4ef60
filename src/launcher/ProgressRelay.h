#pragma once

#include "DeviceConnectorViewBase.h"

#include <QString>

/// Turns one updater's progress reports into the texts, the bar and the pages of the connector's view.
class ProgressRelay {
public:
    /// Which of an updater's phases are shown. Installing software ends the program, so there is nothing to show.
    enum class Phases { Download, DownloadAndUpdate };

    ProgressRelay(Phases phases, DeviceConnectorViewBase::Page downloadFailedPage)
        : mPhases(phases), mDownloadFailedPage(downloadFailedPage) {}

    void relay(const QString& key, const QString& value, DeviceConnectorViewBase& view);

private:
    struct Phase;

    void relay(const Phase& phase, QStringView item, const QString& value, DeviceConnectorViewBase& view);
    void relayState(const Phase& phase, const QString& state, DeviceConnectorViewBase& view);

    const Phases mPhases;
    const DeviceConnectorViewBase::Page mDownloadFailedPage;
    QString mFileSize = "0B";
    QString mSpeed = "0B/s";
};
