#pragma once

#include <QWidget>

/// The content of the connector's window for one series of devices. It never changes its page by itself.
class DeviceConnectorViewBase : public QWidget {
    Q_OBJECT
public:
    enum Page {
        NoDevice,
        Connecting,
        DriverNeeded,
        ConnectionFailed,
        SeveralDevices,
        CheckingForUpdates,
        UpdateOffer,
        NetworkError,
        Progress,
        SoftwareDownloadFailed,
        FirmwareDownloadFailed,
        FirmwareUpdateFailed,
        FirmwareUpdateDone,
        SoftwareInstallFailed,
    };
    static constexpr Page lastPage = SoftwareInstallFailed;

    using QWidget::QWidget;

    virtual void setFont(const QFont& font) = 0;
    virtual void setLanguage(const QString& language) = 0;

    /// The two lines of the update offer.
    virtual void modifyVersion(const QString& currentVersion, const QString& latestVersion) = 0;

    /// The progress page: the line above the bar, the line below it, and the bar.
    virtual void modifyUpdateMessage(const QString& message) = 0;
    virtual void modifyUpdateProgress(const QString& text) = 0;
    virtual void modifyUpdateProgress(int percent) = 0;

    virtual int currentPage() const = 0;
    virtual void showPage(int index) = 0;

signals:
    /// The page's name, "Update", and what the user asked for.
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
};
