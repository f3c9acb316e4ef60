#include "DeviceConnector.h"

#include "AppSettingsSubject.h"
#include "ConsoleWindow.h"
#include "DebugManager.h"
#include "DeviceConnectorViewS1M1.h"
#include "GlobalFont.h"
#include "MainWindow_Q91.h"
#include "Page.h"
#include "SettingsStore.h"
#include "SingleInstanceManager.h"
#include "TrayIcon.h"
#include "USBAudioAPI.h"
#include "UpdaterFactory.h"
#include "Versions.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

using View = DeviceConnectorViewBase;

constexpr char seriesIcon[] = ":/Icon/SeriesQ.ico";
constexpr char mainWindowTitle[] = "Q Control Center";

constexpr int pollIntervalMs = 500;
constexpr int failureNoticeMs = 2000;

bool isDriverUsable() {
    return USBAudioAPI::mInstance.checkDriver() && USBAudioAPI::mInstance.checkApiVersion();
}

/// Takes the next key, and tells whether it completes the word that opens the debug console.
bool completesConsoleWord(int key) {
    constexpr QStringView word = u"lumefrost";
    constexpr int longestRun = 30;
    static QString typed;

    if (const QChar character(static_cast<char16_t>(key)); character.isLetter())
        typed.append(character);
    const bool complete = typed.size() <= longestRun && typed.toLower().contains(word);
    if (complete || typed.size() > longestRun)
        typed.clear();
    return complete;
}

} // namespace

DeviceConnector::DeviceConnector() {
    mConnectViewCreators.insert("SeriesQ", &DeviceConnector::createViewOfSeriesQ);
    registerModel<MainWindow_Q91>("Q91");

    mTimerConnector.setInterval(pollIntervalMs);
    connect(&mTimerConnector, &QTimer::timeout, this, &DeviceConnector::in_mTimerConnector_timeout);
    installEventFilter(this);
}

DeviceConnector::~DeviceConnector() {
    releaseMainWindow();
    mMainWindow.destroyNow();
    delete mConnectView;
}

void DeviceConnector::registerModel(const QString& name, const MainWindowCreator& creator) {
    mMainWindowCreators.insert(name, [this, creator](DeviceConnector* parent) {
        MainWindow_Base* window = creator(parent);
        // Shared, because Qt keeps the pictures of every new icon in its cache long after the window has gone.
        window->setWindowIcon(windowIcon());
        window->setWindowTitle(mainWindowTitle);
        return window;
    });
}

View* DeviceConnector::createViewOfSeriesQ() {
    SingleInstanceManager::instance().setTrayIcon(seriesIcon);
    setWindowIcon(QIcon(seriesIcon));
    setWindowButtons(CloseButton);
    setMovable(true);
    setResizable(false);
    mBaseWidth = 340;
    mBaseHeight = 260;
    return new DeviceConnectorViewS1M1(this);
}

void DeviceConnector::showSeries(const QString& series, const ModelTable& models) {
    const auto createView = mConnectViewCreators.value(series);
    if (!createView) {
        qWarning() << "DeviceConnector::showSeries // series" << series << "is not registered in mConnectViewCreators";
        return;
    }
    mModelNames = models.keys();
    USBAudioAPI::mInstance.modifyDevicePIDList(models.values());

    installView(createView(this));
    showAtScale();
    connectUpdaters();
    checkForUpdates();
}

void DeviceConnector::installView(View* view) {
    mConnectView = view;
    view->setFont(GlobalFont::font());
    view->setLanguage(languageName(AppSettingsSubject::language()));
    setFont(GlobalFont::font());
    setCentralWidget(view);

    connect(view, &View::attributeChanged, this, &DeviceConnector::in_widgetConnectView_attributeChanged);
    connect(&AppSettingsSubject::mInstance, &AppSettingsSubject::attributeChanged, view,
            [view](const QString&, const QString& attribute, const QString& value) {
                if (attribute == u"ModifyLanguage")
                    view->setLanguage(value);
            });
}

// Without a main window, the scale in use is the one at which a main window would open on the connector's screen.
// While one lives, it is that window's.
void DeviceConnector::showAtScale() {
    if (!mainWindow()) {
        AppSettingsSubject::mInstance.fitScale(*this, [this](double factor) {
            return ConsoleWindow::fitsArea(Page::baseSize.width(), {}, screen()->availableGeometry(), factor);
        });
    }
    const auto scale = static_cast<float>(AppSettingsSubject::scaleFactor());
    const auto scaled = [scale](int length) { return static_cast<int>(scale * static_cast<float>(length)); };
    resize(scaled(mBaseWidth), scaled(mBaseHeight));
    show();
}

void DeviceConnector::done(int result) {
    if (result != getCloseButtonReturnCode())
        return;
    hide();
    if (!TrayIcon::canKeepWindows())
        TrayIcon::quit();
}

bool DeviceConnector::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease)
        return FramelessWindow::eventFilter(watched, event);
    if (completesConsoleWord(static_cast<QKeyEvent*>(event)->key()) && DebugManager::mConsole) {
        DebugManager::mConsole->show();
        DebugManager::mConsole->raise();
    }
    return true;
}

// Finding the device, and following its window.

void DeviceConnector::startPolling() {
    mConnectView->showPage(View::NoDevice);
    mTimerConnector.start();
    in_mTimerConnector_timeout();
}

void DeviceConnector::in_mTimerConnector_timeout() {
    const auto isModel = [this](const QString& name) { return mModelNames.contains(name); };
    QStringList duplicates;
    USBAudioAPI::mInstance.isDeviceDuplicate(duplicates);
    if (std::any_of(duplicates.cbegin(), duplicates.cend(), isModel)) {
        mConnectView->showPage(View::SeveralDevices);
        return;
    }

    QStringList found = USBAudioAPI::mInstance.getNameOfAllDevice();
    found.removeIf(std::not_fn(isModel));
    if (found.size() == 1)
        in_widgetConnectView_attributeChanged({}, "SelectDevice", found.first());
    else if (found.isEmpty() && mConnectView->currentPage() == View::SeveralDevices)
        mConnectView->showPage(View::NoDevice);
}

void DeviceConnector::in_widgetConnectView_attributeChanged(const QString& /*objectName*/, const QString& attribute,
                                                            const QString& value) {
    if (attribute == u"SelectDevice")
        selectDevice(value);
    else if (attribute == u"Update")
        onUpdateRequest(value);
}

void DeviceConnector::selectDevice(const QString& name) {
    if (mainWindow())
        return; // The previous window is not gone yet; a later poll comes back here.
    mTimerConnector.stop();
    const MainWindowCreator createWindow = mMainWindowCreators.value(name);
    if (!createWindow) {
        qWarning() << "DeviceConnector::in_widgetConnectView_attributeChanged // device" << name
                   << "is not registered in mMainWindowCreators";
        return;
    }

    // Painted now, because building the window and opening the device both keep the event loop waiting.
    mConnectView->showPage(View::Connecting);
    repaint();

    mMainWindow.hold(std::unique_ptr<MainWindow_Base>(createWindow(nullptr)));
    connect(mainWindow(), &MainWindow_Base::attributeChanged, this,
            &DeviceConnector::in_widgetMainWindow_attributeChanged);
    mainWindow()->startDeviceAuthentication();
}

void DeviceConnector::in_widgetMainWindow_attributeChanged(const QString& objectName, const QString& attribute,
                                                           const QString& value) {
    if (attribute == u"AuthResult" && value == u"Success")
        hide();
    else if (attribute == u"AuthResult" && value == u"Failed")
        onAuthenticationFailed();
    else if (attribute == u"Disconnected")
        onDisconnected();
    else if (attribute == u"UpdateSoftware")
        takeOverSoftwareUpdate();
    else if (attribute == u"UpdateFirmware")
        takeOverFirmwareUpdate(objectName, value);
}

void DeviceConnector::releaseMainWindow(std::function<void()> afterwards) {
    if (mainWindow())
        mainWindow()->disconnect(this);
    mMainWindow.release(std::move(afterwards));
}

void DeviceConnector::onAuthenticationFailed() {
    mConnectView->showPage(View::ConnectionFailed);
    // A device can also refuse after it has once accepted, and the program must not vanish from the screen then.
    if (mainWindow() && mainWindow()->isVisible())
        showAtScale();
    QTimer::singleShot(failureNoticeMs, Qt::PreciseTimer, this, &DeviceConnector::startPolling);
    releaseMainWindow();
}

void DeviceConnector::onDisconnected() {
    UpdaterFirmwareQ1::instance().setCurrentVersion({});
    mConnectView->showPage(View::NoDevice);
    showAtScale();
    mTimerConnector.start();
    releaseMainWindow();
}

// Updates.

void DeviceConnector::connectUpdaters() {
    connect(&UpdaterSoftware::instance(), &UpdaterBase::sigProgress, this,
            &DeviceConnector::in_Updater_UpdatingSoftware);
    for (const int method : {0, 1}) {
        UpdaterFactory::mMethod = method;
        connect(UpdaterFactory::getUpdater(UpdaterFactory::Firmware), &UpdaterBase::sigProgress, this,
                &DeviceConnector::in_Updater_UpdatingFirmware, Qt::UniqueConnection);
    }
}

void DeviceConnector::checkForUpdates() {
    UpdaterSoftware& updater = UpdaterSoftware::instance();
    if (AppSettingsSubject::flag("AutoCheckForUpdates") || !isDriverUsable()) {
        mConnectView->showPage(View::CheckingForUpdates);
        onManifestFetched(updater.fetchUpdateData());
    } else {
        // The main window still wants the manifest, for its About page and for firmware that is too old.
        QTimer::singleShot(1, this, [&updater] { updater.fetchUpdateDataAsync(); });
        startPolling();
    }
}

void DeviceConnector::onManifestFetched(bool ok) {
    const QString current = UpdaterSoftware::instance().currentVersion();
    const QString latest = UpdaterSoftware::offeredVersion();
    if (!ok) {
        mConnectView->showPage(View::NetworkError);
    } else if (compareVersion(latest, current) > 0 || !isDriverUsable()) {
        // Installing the application again also brings its DFU library back.
        mConnectView->modifyVersion(current, latest);
        mConnectView->showPage(View::UpdateOffer);
    } else {
        startPolling();
    }
}

void DeviceConnector::onUpdateRequest(const QString& request) {
    if (request == u"Cancel") {
        if (isDriverUsable())
            startPolling();
        else
            mConnectView->showPage(View::DriverNeeded);
    } else if (request == u"UpdateSoftware" || request == u"RetryDownloadSoftware") {
        updateSoftware();
    } else if (request == u"RetryDownloadFirmware") {
        updateFirmware();
    } else if (request == u"RetryFetch") {
        mConnectView->showPage(View::CheckingForUpdates);
        // Not connected earlier: the silent fetch at the start must change no page.
        connect(&UpdaterSoftware::instance(), &UpdaterBase::sigFetchUpdateDataFinish, this,
                &DeviceConnector::onManifestFetched, Qt::UniqueConnection);
        UpdaterSoftware::instance().fetchUpdateDataAsync();
    } else if (request == u"AutoCheckON" || request == u"AutoCheckOFF") {
        SettingsStore::setValue("AutoCheckForUpdates", request == u"AutoCheckON");
    }
}

void DeviceConnector::takeOverSoftwareUpdate() {
    openProgressPage();
    showAtScale();
    releaseMainWindow([this] { updateSoftware(); });
}

void DeviceConnector::takeOverFirmwareUpdate(const QString& model, const QString& path) {
    UpdaterFirmwareQ1::instance().setCurrentVersion({});
    mUpdateDeviceName = model;
    openProgressPage();
    showAtScale();
    releaseMainWindow([this, path] { updateFirmware(path); });
}

void DeviceConnector::openProgressPage() {
    mConnectView->showPage(View::Progress);
    mConnectView->modifyUpdateMessage({});
    mConnectView->modifyUpdateProgress(0);
    mConnectView->modifyUpdateProgress(QString());
}

void DeviceConnector::updateSoftware() {
    openProgressPage();
    UpdaterSoftware::instance().update(UpdaterSoftware::offeredUrl());
}

/// Without a path, the firmware that the manifest names is downloaded.
void DeviceConnector::updateFirmware(const QString& path) {
    openProgressPage();
    UpdaterBase* updater = UpdaterFactory::getUpdater(UpdaterFactory::Firmware);
    if (!updater)
        mConnectView->showPage(View::FirmwareUpdateFailed);
    else if (path.isEmpty())
        updater->update(UpdaterFirmwareQ1::offeredUrl(mUpdateDeviceName));
    else
        updater->doUpdate(path);
}

void DeviceConnector::in_Updater_UpdatingSoftware(const QString& key, const QString& value) {
    mSoftwareRelay.relay(key, value, *mConnectView);
}

void DeviceConnector::in_Updater_UpdatingFirmware(const QString& key, const QString& value) {
    mFirmwareRelay.relay(key, value, *mConnectView);
}
