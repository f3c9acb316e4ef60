/*
 * Runs the common part of a main window: it stacks pages, keeps the window's scale and place
 * within the screen, hands device frames to a table of handlers, and signals update requests
 * outwards. Changes made on pages and pop-ups go the other way, into the device's slots.
 * attachDevice() has to run before addPage(), which connects to the device, and before
 * activatePage(), which sends a command through it. The settings window is built on demand, so
 * what was reported before then is kept in members or read again from the audio API.
 */
#include "ConsoleWindow.h"

#include "AppSettingsSubject.h"
#include "AutoStartManager.h"
#include "FirmwareOffer.h"
#include "ModePage.h"
#include "PopupWindow.h"
#include "ScreenArea.h"
#include "SettingsWindow.h"
#include "Styling.h"
#include "Theme.h"
#include "TrayIcon.h"
#include "USBAudioAPI.h"
#include "UpdaterFactory.h"
#include "WorkspaceBar.h"
#include "WorkspaceSubject.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Shares of the window's height.
constexpr double statusBarShare = 0.0248;
constexpr double gapShare = 0.0047;

constexpr char statusBarStyle[] = "QStatusBar { background-color: rgb(31, 31, 31); color: white; }"
                                  "QSizeGrip { image: none; background-color: rgb(31, 31, 31);"
                                  " width: 16px; height: 16px; }";

constexpr int hardwareVersionId = 0x1201;
constexpr int firstFirmwarePartId = 0x1202;

constexpr auto longestLoading = 10s;

template <typename View>
void showBufferSizes(View& view) {
    const USBAudioAPI& audio = USBAudioAPI::mInstance;
    view.modifyBufferSizeList(audio.getBufferSizeOfActiveDeviceSupported(), audio.getBufferSizeOfActiveDevice());
}

/// Which buffer sizes there are depends on the rate.
template <typename View>
void showSampleRates(View& view) {
    const USBAudioAPI& audio = USBAudioAPI::mInstance;
    view.modifySampleRateList(audio.getSampleRateOfActiveDeviceSupported(), audio.getSampleRateOfActiveDevice());
    showBufferSizes(view);
}

template <typename View>
void showAudioChange(View& view, const QString& attribute) {
    if (attribute == u"SampleRate")
        showSampleRates(view);
    else if (attribute == u"BufferSize")
        showBufferSizes(view);
}

void showSafeMode(WidgetAudio1& page) {
    page.setSafeMode(USBAudioAPI::mInstance.getSafeModeOfActiveDevice());
}

} // namespace

ConsoleWindow::ConsoleWindow(const QString& model, QWidget* parent)
    : MainWindow_Base(parent), mModel(model), mFactoryPage(model), mLoadingOverlay(this),
      mAppliedScale(AppSettingsSubject::scaleFactor()) {
    buildForm();
    mHeartBeatEnabled = true;
    UpdaterFactory::mMethod = 0;
    AutoStartManager::instance().setAutoStart(AppSettingsSubject::flag("AutoStartOnBoot"));

    connect(
        &AppSettingsSubject::mInstance, &AppSettingsSubject::attributeChanged, this,
        [this](const QString&, const QString& attribute, const QString& value) { followSettings(attribute, value); });
    // The path is empty when the online button was clicked, which makes the request equal to the
    // one sent after the device has returned from its restart.
    connect(&mFactoryPage, &FactoryPage::firmwareChosen, this,
            [this](const QString& path) { handOver("UpdateFirmware", path); });
    connect(&mRestartWatch, &RestartWatch::returned, this, [this] { handOver("UpdateFirmware"); });
    // A device that the watch reports as lost is handled by the same slot as one that was
    // disconnected.
    connect(&mRestartWatch, &RestartWatch::lost, this, &ConsoleWindow::in_mDevice_deviceDisconnected);
}

ConsoleWindow::~ConsoleWindow() {
    // Deleting it here has the settings window go before the members of this class do. If it was
    // never opened, the pointer is null and nothing happens.
    delete mSettings;
}

void ConsoleWindow::attachDevice(DeviceType1& device, const TripleHandler& settingsSlot) {
    mDevice = &device;
    // Kept because the slot is needed again later: by the device's settings page when it is set
    // up, and by updateFirmware() to send the restart command.
    mSettingsSlot = settingsSlot;
    // The device is the context of this connection, which therefore ends when the device is
    // destroyed.
    connect(&WorkspaceSubject::mInstance, &WorkspaceSubject::attributeChanged, &device, settingsSlot);
    connect(&device, &DeviceType1::newFrameReceived, this, &ConsoleWindow::in_mDevice_newFrameReceived);
    assignDevice(&device, mModel);
}

// The pages and the window's geometry.

void ConsoleWindow::buildForm() {
    setObjectName("MainWindow_" + mModel);
    setMinimumSize(Page::baseSize);
    resize(Page::baseSize);
    // Tells Qt to erase nothing before a paint, which holds because paintEvent() fills the whole
    // exposed rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);

    mStack = new QStackedWidget;
    mStack->setObjectName("stackedWidget");
    setCentralWidget(mStack);

    statusBar()->setObjectName("statusBar");
    statusBar()->setStyleSheet(statusBarStyle);
    statusBar()->setFont(GlobalFont::font());
}

void ConsoleWindow::addPage(Page& page) {
    // The stack and mPages grow together, so the order in which pages are added gives the index
    // that showPage() and activatePage() take.
    mStack->addWidget(&page);
    mPages.append(&page);
    if (auto* modePage = qobject_cast<ModePage*>(&page))
        mModePages.append(modePage);

    connect(&page, &Page::headChanged, mDevice, &DeviceType1::in_fieldHead_attributeChanged);
    // The settings button is answered here by its object name, although the same signal also goes
    // to the device.
    connect(&page, &Page::headChanged, this, [this](const QString& objectName) {
        if (objectName == u"SystemSettings")
            showSettings();
    });
}

void ConsoleWindow::showPage(int index) {
    mStack->setCurrentIndex(index);
}

void ConsoleWindow::activatePage(int index) {
    // The page comes to the front first because applyScale() works on the current page, should the
    // fit change the scale.
    showPage(index);
    fitScale();
    // The former page's observers have to go before activate(), or the bindings that the new page
    // makes there would be removed with them.
    WorkspaceSubject::mInstance.removeObserverAll();
    Page& page = *mPages.at(index);
    page.activate(*this);
    if (!page.keepsWindowSize())
        mSizedByPage = true;
    sizeUnsizedWindow();
    keepOnScreen();
    // The state is asked for last, so that the answer meets a page that is already bound and
    // sized.
    sendSystemCommand("NeedSync");
}

/// A page that keeps the window's size has none to keep before another page has sized the window: at a start it takes
/// the size that the scale gives, as every other page does then.
void ConsoleWindow::sizeUnsizedWindow() {
    const auto* page = qobject_cast<const Page*>(mStack->currentWidget());
    if (!mSizedByPage && page && page->keepsWindowSize())
        Page::sizeAtScale(*this);
}

ModePage* ConsoleWindow::activeModePage() const {
    // Null when the stack is empty or its current page is of another kind, such as the factory
    // page, so callers test the result.
    return qobject_cast<ModePage*>(mStack->currentWidget());
}

void ConsoleWindow::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), Theme::window);
    // The first paint after the window was placed brings one more fit, now that the frame's size
    // is known. Clearing the flag keeps later paints from repeating it, and the zero timer moves
    // the resizing out of the paint handler.
    if (std::exchange(mAwaitsFrame, false)) {
        QTimer::singleShot(0, this, [this] {
            fitScale();
            keepOnScreen();
        });
    }
}

// A window manager would otherwise choose the place, and may put it partly off the screen to keep clear of the
// connector.
void ConsoleWindow::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system and does not use up mPlaced, as the
    // second operand is then not evaluated. The centring thus happens at the program's own first
    // show, and a window that the user has moved is not centred again.
    if (!event->spontaneous() && !std::exchange(mPlaced, true)) {
        move(centredWithin(frameGeometry(), screen()->availableGeometry()));
        mAwaitsFrame = true;
    }
    MainWindow_Base::showEvent(event);
}

void ConsoleWindow::keepOnScreen() {
    // A hidden or minimised window is left where it is.
    if (isVisible() && !isMinimized())
        move(keptWithin(frameGeometry(), screen()->availableGeometry()));
}

// The screen is the one that the window opens on, or, later, the one it has been moved to.
void ConsoleWindow::fitScale() {
    AppSettingsSubject::mInstance.fitScale(*this, [this](double factor) { return fitsItsScreen(factor); });
}

bool ConsoleWindow::fitsItsScreen(double factor) const {
    int widest = Page::baseSize.width();
    for (const ModePage* page : mModePages)
        widest = std::max(widest, page->widths().minimum);
    // Before the window is first shown, the window system has not told the frame's size, which is then fitted again.
    return fitsArea(widest, frameGeometry().size() - size(), screen()->availableGeometry(), factor);
}

bool ConsoleWindow::fitsArea(int widest, QSize frame, const QRect& area, double factor) {
    // Lengths are cut to whole pixels before the frame, which does not scale, is added. A width of
    // 1000 at factor 1.5 in a frame that adds 16 needs 1516, and an area of exactly 1516 is wide
    // enough.
    const auto scaled = [factor](int length) { return static_cast<int>(factor * length); };
    return scaled(widest) + frame.width() <= area.width() &&
           scaled(Page::baseSize.height()) + frame.height() <= area.height();
}

void ConsoleWindow::resizeEvent(QResizeEvent* /*event*/) {
    // Font, bar and gaps derive from the height alone, so a change of width skips the refit and is
    // just remembered by the current mode page.
    if (std::exchange(mFittedHeight, height()) != height())
        fitToHeight();
    if (ModePage* page = activeModePage())
        page->rememberWidth(width());
}

void ConsoleWindow::fitToHeight() {
    // At a height of 1000 the bar gets 24 pixels (24.8 cut) and the gaps 4 (4.7 cut).
    const int barHeight = static_cast<int>(statusBarShare * height());
    const QFont font = statusBar()->font();
    Styling::setFont(statusBar(), Styling::withPointSize(font, GlobalFont::getSuitablePointSize(font, barHeight) - 1));
    statusBar()->setFixedHeight(barHeight);
    for (Page* page : std::as_const(mPages))
        page->setGap(static_cast<int>(gapShare * height()));
}

// The settings window and the pop-ups.

void ConsoleWindow::addPopup(PopupWindow& popup, const QString& name, const TripleHandler& deviceSlot) {
    popup.setParent(this);
    popup.setName(name);
    popup.setFont(GlobalFont::font());
    listen(popup, deviceSlot);
    AppSettingsSubject::mInstance.addObserver(&popup);
    // Being in this list is what lets closing, minimising and a change of scale reach the pop-up.
    mPopups.append(&popup);
}

void ConsoleWindow::showSettings() {
    if (!mSettings)
        buildSettings();
    mSettings->showCentredOn(*this);
}

void ConsoleWindow::hideSettings() {
    if (mSettings)
        mSettings->hide();
}

void ConsoleWindow::buildSettings() {
    // The new window knows nothing of earlier reports, so its pages are filled at once. From then
    // on onUSBAudioAttributeChanged() and the frame handlers keep them current.
    mSettings = new SettingsWindow(mModel, makeDeviceTab(), this);
    showSampleRates(mSettings->audioPage());
    showSafeMode(mSettings->audioPage());
    showHardwareVersion();
    // A firmware update first has to restart the device, whereas a software update is handed over
    // directly.
    onAttribute(mSettings->aboutPage(), "UpdateFirmware", *this, [this](const QString&) { updateFirmware(); });
    onAttribute(mSettings->aboutPage(), "UpdateSoftware", *this,
                [this](const QString&) { handOver("UpdateSoftware"); });
}

QList<FramelessWindow*> ConsoleWindow::floatingWindows() const {
    QList<FramelessWindow*> windows(mPopups.begin(), mPopups.end());
    if (mSettings)
        windows.prepend(mSettings);
    return windows;
}

/// The program goes on in the tray, and ends where there is none.
void ConsoleWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window itself. It is hidden instead, so the
    // object and its state remain for the next time it is shown.
    event->ignore();
    hide();
    for (FramelessWindow* window : floatingWindows())
        window->hide();
    if (!TrayIcon::canKeepWindows())
        TrayIcon::quit();
}

void ConsoleWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        for (FramelessWindow* window : floatingWindows()) {
            // Only windows that are open at this moment are hidden and flagged, which tells them
            // apart from those that the user had closed before.
            if (isMinimized() && window->isVisible()) {
                window->hide();
                // The second condition of the other branch keeps floating windows from returning
                // while the main window itself is hidden.
                window->setRestoreFlag(true);
            } else if (!isMinimized() && isVisible()) {
                window->restoreWindow();
            }
        }
    }
    MainWindow_Base::changeEvent(event);
}

void ConsoleWindow::followSettings(const QString& attribute, const QString& value) {
    // The scale is read from the settings rather than parsed from `value`. A value that names no
    // language leaves the factory page as it is.
    if (attribute == u"ModifyScaleFactor")
        applyScale(AppSettingsSubject::scaleFactor());
    else if (const auto language = languageNamed(value); language && attribute == u"ModifyLanguage")
        mFactoryPage.setLanguage(*language);
}

/// Every authentication announces the scale again, which must not cost the user their widths and splitters, and nor
/// must the fit of the scale to the screen before the window is shown.
void ConsoleWindow::applyScale(double factor) {
    // The exchange comes first so that the new factor is stored even while the window is hidden.
    // Going from 1.0 to 1.5 in a visible window forgets the geometry, while announcing 1.5 again
    // does not.
    if (std::exchange(mAppliedScale, factor) != factor && isVisible()) {
        for (ModePage* page : std::as_const(mModePages))
            page->forgetGeometry();
    }
    // Adjusting follows the forgetting above, so that the current page no longer finds a width
    // remembered at the old scale.
    if (ModePage* page = activeModePage())
        page->adjustGeometry(*this);
    else
        sizeUnsizedWindow();
    keepOnScreen();
    if (mSettings) {
        mSettings->setScaleFactor(factor);
        // It grew or shrank from its top left corner, and may be open: the scale is chosen on one of its pages.
        mSettings->centreOn(*this);
    }
    for (PopupWindow* popup : std::as_const(mPopups))
        popup->setScaleFactor(factor);
}

void ConsoleWindow::onUSBAudioAttributeChanged(const QString& attribute, const QString& /*value*/) {
    // The attribute only says what to read again from the audio API, which is why the value goes
    // unused.
    for (ModePage* page : std::as_const(mModePages))
        showAudioChange(page->head(), attribute);
    if (!mSettings)
        return;
    showAudioChange(mSettings->audioPage(), attribute);
    if (attribute == u"SafeMode")
        showSafeMode(mSettings->audioPage());
}

// The device.

void ConsoleWindow::sendSystemCommand(const QString& command) {
    mDevice->in_fieldSystem_attributeChanged("MainWindow", command, "1");
}

void ConsoleWindow::sendAuthInfoToDevice() {
    sendSystemCommand("Auth");
}

void ConsoleWindow::sendHeartBeatToDevice() {
    sendSystemCommand("HeartBeat");
}

void ConsoleWindow::in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame) {
    // The flag turns false at a disconnection or a firmware update, and this class never sets it
    // back.
    if (mHearsDevice)
        mFrames.dispatch(frame);
}

void ConsoleWindow::routeSystemFrames(const SystemFrames& ids) {
    // `modes` is copied because `ids` belongs to the caller and may be gone when a frame arrives.
    // With modes 3, an answer of 2 is passed on, while a 7 counts as a refusal during the
    // handshake and does nothing after it. With modes 0, each answer is passed on as it came.
    mFrames.on(authAnswerId, [this, modes = ids.modes](int mode) {
        if (modes == 0 || mode == Refused || (mode >= 1 && mode <= modes))
            setAuthResult(mode);
        else if (isAuthenticating())
            setAuthResult(Refused);
    });
    mFrames.on(ids.heartBeat, [this](int) { resetHeartBeat(); });
    mFrames.on(ids.synchronised, [this](int) { mLoadingOverlay.hide(); });
    mFrames.on(hardwareVersionId, [this](int hundredths) {
        mHardwareVersion = hardwareVersionText(hundredths);
        showHardwareVersion();
    });
    // The ids 0x1202 to 0x1206 carry the parts 0 to 4.
    for (int index = 0; index < FirmwareVersionParts::count; ++index)
        mFrames.on(firstFirmwarePartId + index, [this, index](int part) { takeFirmwarePart(index, part); });
}

void ConsoleWindow::showLoadingOverlay() {
    mLoadingOverlay.present();
    QTimer::singleShot(longestLoading, &mLoadingOverlay, &QWidget::hide);
}

// Versions and updates.

void ConsoleWindow::showHardwareVersion() {
    // Called both when the frame arrives and when the settings window is built, so whichever comes
    // second fills in the page.
    if (mSettings && !mHardwareVersion.isEmpty())
        mSettings->aboutPage().setHardwareVersion(mHardwareVersion);
}

void ConsoleWindow::takeFirmwarePart(int index, int part) {
    // The parts may come in any order. A version results once, at the last one still lacking, so
    // the offer below is made no more than once for each window.
    const std::optional<QString> version = mFirmwareParts.take(index, part);
    if (!version)
        return;
    // The updater learns the version whether or not an update is then accepted.
    UpdaterFirmwareQ1::instance().setCurrentVersion(*version);
    if (offerFirmware(this, mModel, *version, mDevice->minimumFirmwareVersion()))
        updateFirmware();
}

/// The device restarts into its bootloader, and the connector takes over once it is back.
void ConsoleWindow::updateFirmware() {
    // A second request during the wait would send the command to a device that has already been
    // stopped.
    if (mRestartWatch.isActive())
        return;
    // The command has to go out before the device is stopped. The watch starts last, and its
    // signal `returned` then leads to the hand-over.
    mSettingsSlot("SettingsAbout", "UpdateFirmware", "1");
    mDevice->stop();
    mHearsDevice = false;
    // Nothing that the user did now would reach the device.
    mLoadingOverlay.present();
    mRestartWatch.start(mModel);
}

void ConsoleWindow::handOver(const QString& request, const QString& path) {
    emit attributeChanged(mModel, request, path);
}
