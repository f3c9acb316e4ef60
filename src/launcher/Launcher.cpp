#include "Launcher.h"

#include "AppLook.h"
#include "AppSettingsSubject.h"
#include "DebugManager.h"
#include "EndSignals.h"
#include "GlobalFont.h"
#include "MessageBoxUnsaved.h"
#include "Platform.h"
#include "RunMessageBox.h"
#include "SettingsStore.h"
#include "SingleInstanceManager.h"
#include "TrayIcon.h"
#include "USBAudioAPI.h"
#include "USBAudioManager.h"
#include "USBHIDAPI.h"
#include "UnansweredInstanceNotice.h"
#include "UnmadeGuardNotice.h"
#include "UpdateWorker.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

namespace {

/// Reads the language and nothing else of the settings, which belong to the running instance, if there is one.
void showRefusal(const SingleInstanceManager::Refusal& refusal) {
    using Cause = SingleInstanceManager::Refusal::Cause;
    MessageBoxContent* notice = nullptr;
    if (refusal.cause == Cause::Unanswered)
        notice = new UnansweredInstanceNotice;
    else
        notice = new UnmadeGuardNotice(refusal.cause == Cause::NoRuntimeFolder, refusal.folders);
    notice->setFont(GlobalFont::font());
    notice->setLanguage(languageName(AppSettingsSubject::language()));
    (void)runMessageBox(notice, nullptr, {{"Ok", 0}});
}

/// Over the window that the user is in, once the loop runs: a change of the settings refused by their store.
void tellSettingsNotSaved() {
    QWidget* over = QApplication::activeWindow();
    auto* notice = new MessageBoxUnsaved(MessageBoxUnsaved::Kind::SettingsNotSaved);
    notice->setFont(GlobalFont::font());
    notice->setLanguage(languageName(AppSettingsSubject::language()));
    notice->showItemText(QDir::toNativeSeparators(SettingsStore::path()));
    (void)runMessageBox(notice, over ? over : AppSettingsSubject::mInstance.mainWindow(),
                        {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact);
}

} // namespace

void Launcher::prepareProcess() {
    QApplication::setQuitOnLastWindowClosed(false);
    QDir::setCurrent(QApplication::applicationDirPath());
    AppLook::apply();
    DebugManager::installMessageHandler();
    GlobalFont::load(GlobalFont::embeddedFiles());
    // Before the settings are touched, so that a second process neither resets nor writes them.
    if (!SingleInstanceManager::instance().check()) {
        showRefusal(SingleInstanceManager::instance().refusal());
        // As a second start that was answered ends, but it has failed.
        std::_Exit(EXIT_FAILURE);
    }
    // A log-out ends the program as its "Quit" does: what waits to be written is written, and the guard and the
    // socket go.
    EndSignals::endWith(TrayIcon::quit);
}

DeviceConnector::ModelTable Launcher::supportedModels() {
    return {{"Q91", {"0x152A", "0x875C"}}};
}

Launcher::Launcher() {
    AppSettingsSubject::mInstance.init();
    for (const auto& [key, value] : Platform::current().settingsAtStart().asKeyValueRange())
        SettingsStore::setValue(key, value);
    USBAudioAPI::mInstance.init();
    USBAudioManager::instance().init();
    USBHIDAPI::init();
    mConnector = std::make_unique<DeviceConnector>();
    QObject::connect(&AppSettingsSubject::mInstance, &AppSettingsSubject::storeRefused, mConnector.get(),
                     tellSettingsNotSaved, Qt::QueuedConnection);
    // What the start filled in may have been refused already.
    if (!SettingsStore::sync())
        QMetaObject::invokeMethod(mConnector.get(), tellSettingsNotSaved, Qt::QueuedConnection);
    SingleInstanceManager::instance().setConnector(mConnector.get());
}

Launcher::~Launcher() {
    // While the log and the application are still there for what the updater's thread ends with.
    UpdateWorker::stop();
    // A main window's threads use the HID library until the window is gone.
    mConnector.reset();
    USBHIDAPI::exit();
}

void Launcher::start(const DeviceConnector::ModelTable& models) {
    mConnector->showSeries("SeriesQ", models);
}

int Launcher::run() {
    // From inside the loop, which would otherwise forget a "Quit" that was chosen during the update check.
    QMetaObject::invokeMethod(
        mConnector.get(), [this] { start(); }, Qt::QueuedConnection);
    return QApplication::exec();
}
