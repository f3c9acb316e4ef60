#pragma once

#include "FramelessWindow.h"
#include "MainWindowHolder.h"
#include "ProgressRelay.h"

#include <QHash>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

/// The small window that stands in front while no main window does. It checks for updates, waits for an interface,
/// makes that model's main window, and takes over again when the device goes away or is to be updated.
class DeviceConnector : public FramelessWindow {
    Q_OBJECT
public:
    /// USB vendor and product id, in hexadecimal, by the name that the system gives the device.
    using ModelTable = QHash<QString, std::pair<QString, QString>>;
    /// Its argument is the window's parent, and null.
    using MainWindowCreator = std::function<MainWindow_Base*(DeviceConnector*)>;

    DeviceConnector();
    ~DeviceConnector() override;

    /// Says which window a model gets. The model is looked for only if it is also in the table of showSeries().
    void registerModel(const QString& name, const MainWindowCreator& creator);
    template <typename Window>
    void registerModel(const QString& name) {
        registerModel(name, [](DeviceConnector* parent) { return new Window(parent); });
    }

    /// Shows the series' view, checks for updates and starts to look for the models. It is called once, and from the
    /// event loop that goes on to run the program (see MainWindowHolder).
    void showSeries(const QString& series, const ModelTable& models);

    /// Null before showSeries().
    DeviceConnectorViewBase* view() const { return mConnectView; }
    /// Null while there is none.
    MainWindow_Base* mainWindow() const { return mMainWindow.window(); }

    /// Closing only hides the connector, which keeps looking for a device; where there is no tray, it quits.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void in_mTimerConnector_timeout();
    void in_widgetConnectView_attributeChanged(const QString& objectName, const QString& attribute,
                                               const QString& value);
    void in_widgetMainWindow_attributeChanged(const QString& objectName, const QString& attribute,
                                              const QString& value);
    void in_Updater_UpdatingSoftware(const QString& key, const QString& value);
    void in_Updater_UpdatingFirmware(const QString& key, const QString& value);

private:
    DeviceConnectorViewBase* createViewOfSeriesQ();
    void installView(DeviceConnectorViewBase* view);
    void showAtScale();

    void startPolling();
    void selectDevice(const QString& name);
    void releaseMainWindow(std::function<void()> afterwards = {});
    void onAuthenticationFailed();
    void onDisconnected();

    void connectUpdaters();
    void checkForUpdates();
    void onManifestFetched(bool ok);
    void onUpdateRequest(const QString& request);
    void takeOverSoftwareUpdate();
    void takeOverFirmwareUpdate(const QString& model, const QString& path);
    void openProgressPage();
    void updateSoftware();
    void updateFirmware(const QString& path = {});

    QHash<QString, std::function<DeviceConnectorViewBase*(DeviceConnector*)>> mConnectViewCreators;
    QHash<QString, MainWindowCreator> mMainWindowCreators;
    DeviceConnectorViewBase* mConnectView = nullptr;
    MainWindowHolder mMainWindow;
    QTimer mTimerConnector;
    QStringList mModelNames;
    /// The model whose firmware was last asked for.
    QString mUpdateDeviceName;
    int mBaseWidth = -1;
    int mBaseHeight = -1;
    ProgressRelay mSoftwareRelay{{.downloadFailed = DeviceConnectorViewBase::SoftwareDownloadFailed,
                                  .updateFailed = DeviceConnectorViewBase::SoftwareInstallFailed}};
    ProgressRelay mFirmwareRelay{{.downloadFailed = DeviceConnectorViewBase::FirmwareDownloadFailed,
                                  .updateFailed = DeviceConnectorViewBase::FirmwareUpdateFailed,
                                  .updateDone = DeviceConnectorViewBase::FirmwareUpdateDone}};
};
