/*
 * Runs a device window from handshake to retirement. Opening the endpoint starts repeated
 * authentication requests, and setAuthResult() ends them, whether by an answer, by running out of
 * attempts or by a closed endpoint. A result other than a refusal registers the window with the
 * shared services and shows it. Loss of the device, noticed by the device object or by polling,
 * goes through one handler to the signal. Once mRetired is set, late results and disconnections
 * are ignored.
 */
#include "MainWindow_Base.h"

#include "AppSettingsSubject.h"
#include "DeviceBase.h"
#include "USBAudioAPI.h"
#include "USBAudioManager.h"
#include "USBHIDAPI.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// The system lists a device's audio function a moment before its control endpoint can be opened.
constexpr int openAttempts = 201;
constexpr int openPauseMs = 10;

constexpr int authAttempts = 10;

/// Unlike QWidget::isAncestorOf, looks beyond the widget's own window.
bool belongsTo(const QObject* object, const QObject* owner) {
    // The object itself counts as its own, and a null object belongs to nothing.
    while (object && object != owner)
        object = object->parent();
    return object != nullptr;
}

} // namespace

MainWindow_Base::MainWindow_Base(QWidget* parent) : QMainWindow(parent) {
    const auto prepare = [this](QTimer& timer, std::chrono::milliseconds interval, void (MainWindow_Base::*slot)()) {
        timer.setInterval(interval);
        connect(&timer, &QTimer::timeout, this, slot);
    };
    prepare(mTimerFrameRate, 1s, &MainWindow_Base::in_mTimerFrameRate_timeout);
    prepare(mTimerAuth, 500ms, &MainWindow_Base::in_mTimerAuth_timeout);
    prepare(mTimerHeartBeat, 2s, &MainWindow_Base::in_mTimerHeartBeat_timeout);
    prepare(mTimerOnline, 500ms, &MainWindow_Base::in_mTimerOnline_timeout);
    connect(&USBAudioManager::instance(), &USBAudioManager::attributeChanged, this,
            &MainWindow_Base::in_USBAudio_attributeChanged);
}

MainWindow_Base::~MainWindow_Base() {
    AppSettingsSubject::mInstance.removeObserverAll();
    leaveServices();
}

void MainWindow_Base::assignDevice(DeviceBase* device, const QString& name) {
    mDevice = device;
    mDeviceName = name;
    // A repeated call with the same device must not make one disconnection arrive twice.
    connect(device, &DeviceBase::deviceDisconnected, this, &MainWindow_Base::in_mDevice_deviceDisconnected,
            Qt::UniqueConnection);
}

void MainWindow_Base::startDeviceAuthentication() {
    if (openEndpoint()) {
        mDevice->start();
        sendAuthInfoToDevice();
        mTimerAuth.start();
    } else {
        setAuthResult(EndpointClosed);
        mTimerOnline.start();
    }
}

bool MainWindow_Base::openEndpoint() const {
    for (int attempt = 0; attempt < openAttempts; ++attempt) {
        if (USBHIDAPI::openDevice(mDevice->vendorId(), mDevice->productId()))
            return true;
        // Blocks the calling thread. 201 failed attempts pause for 201 x 10 = 2010 ms, besides the
        // time that the attempts take.
        QThread::msleep(openPauseMs);
    }
    return false;
}

void MainWindow_Base::setAuthResult(int result) {
    // An answer that comes after retirement would otherwise show the window again.
    if (mRetired)
        return;
    // Stopped before the model is told: it may wait in a dialog, whose event loop would let the
    // timer send more requests or report a refusal.
    mTimerAuth.stop();
    mAuthTick = 0;
    onAuthResult(result);
    if (mRetired)
        return; // The device went away while the model was waiting in a dialog.
    if (result == Refused) {
        emit attributeChanged({}, "AuthResult", "Failed");
        return;
    }

    AppSettingsSubject& settings = AppSettingsSubject::mInstance;
    settings.changeLanguage(languageName(AppSettingsSubject::language()));
    settings.announceScaleFactor();
    settings.setMainWindow(this);
    USBAudioAPI::mInstance.setDeviceToActiveByName(mDeviceName);
    // Without an endpoint there is nothing to answer a heartbeat, and the online timer watches the
    // device instead.
    if (result != EndpointClosed) {
        USBAudioManager::instance().start();
        if (mHeartBeatEnabled) {
            sendHeartBeatToDevice();
            mTimerHeartBeat.start();
        }
    }
    show();
    emit attributeChanged({}, "AuthResult", "Success");
}

void MainWindow_Base::increaseFrameTick() {
    if (mTimerFrameRate.isActive())
        ++mFrameTick;
}

void MainWindow_Base::retire() {
    // The flag is set before the clean-up, so a call that comes in during it, or later, only
    // cancels dialogs and hides.
    if (!std::exchange(mRetired, true)) {
        for (QTimer* timer : {&mTimerFrameRate, &mTimerAuth, &mTimerHeartBeat, &mTimerOnline})
            timer->stop();
        leaveServices();
        if (mDevice)
            mDevice->close();
        // What the reader thread had already posted could bring the window, or one of its dialogs, back.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    cancelDialogs();
    hide();
}

void MainWindow_Base::leaveServices() {
    USBAudioManager::instance().stop();
    // Another window may have registered itself by now, and its entry has to stay.
    if (AppSettingsSubject::mInstance.mainWindow() == this)
        AppSettingsSubject::mInstance.setMainWindow(nullptr);
}

/// A modal dialog or a menu counts as this window's even without a parent: nothing else in the program opens one.
void MainWindow_Base::cancelDialogs() {
    // Collected before closing any, since closing one can change the list of top-level widgets.
    // The guarded pointers turn null if a window is destroyed along with another.
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool takesInput = window->isModal() || window->windowType() == Qt::Popup;
        if (window != this && window->isVisible() && (takesInput || belongsTo(window, this)))
            open.append(window);
    }
    for (const QPointer<QWidget>& window : std::as_const(open)) {
        // Rejecting lets the code that waits for the dialog go on as if the user had cancelled.
        // The hiding below serves menus, and needs its own check because the rejection may have
        // destroyed the window.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal())
            dialog->reject();
        if (window)
            window->hide();
    }
}

void MainWindow_Base::in_mTimerFrameRate_timeout() {
    // Reads and clears the count in one step, so each line covers one interval.
    qInfo() << "FPS: " << std::exchange(mFrameTick, 0);
}

void MainWindow_Base::in_mTimerAuth_timeout() {
    // The first request went out at the start and ticks 1 to 9 repeat it. The tenth tick, 10 x 500
    // ms = 5 s after the start, gives up instead of sending an eleventh.
    if (++mAuthTick == authAttempts)
        setAuthResult(Refused);
    else
        sendAuthInfoToDevice();
}

void MainWindow_Base::in_mTimerHeartBeat_timeout() {
    // Judges the heartbeat sent one interval earlier, which gives the device two seconds to
    // answer. The flag is cleared afterwards for the one sent now.
    if (!mHeartBeatAnswered)
        onHeartBeatTimeout();
    sendHeartBeatToDevice();
    mHeartBeatAnswered = false;
}

void MainWindow_Base::in_mTimerOnline_timeout() {
    if (!USBAudioAPI::mInstance.isDeviceOnline())
        in_mDevice_deviceDisconnected();
}

void MainWindow_Base::in_USBAudio_attributeChanged(const QString& attribute, const QString& value) {
    onUSBAudioAttributeChanged(attribute, value);
}

void MainWindow_Base::in_mDevice_deviceDisconnected() {
    if (mRetired)
        return;
    onDeviceDisconnected();
    emit attributeChanged({}, "Disconnected", "1");
}
