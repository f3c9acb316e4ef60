/*
 * Builds the window from three pages of its own and the tab that the caller supplies, fills the
 * system page from the stored settings, and enrols the window and its own pages with the settings
 * service. The caller's tab is not enrolled here.
 */
#include "SettingsWindow.h"

#include "AppSettingsSubject.h"
#include "GlobalFont.h"
#include "ScrollArea.h"
#include "WorkspaceSubject.h"

namespace {

// Registers the observer for later changes and also hands it the current language directly, so
// that its texts are right before any change occurs.
template <typename Observer>
void enrol(Observer& observer, const char* name) {
    observer.setName(name);
    observer.setFont(GlobalFont::font());
    AppSettingsSubject::mInstance.addObserver(&observer);
    observer.AppSettingsChanged({}, "Language", languageName(AppSettingsSubject::language()));
}

} // namespace

SettingsWindow::SettingsWindow(const QString& model, QWidget* deviceTab, QWidget* parent) : TabWidgetS1M1(parent) {
    setResizable(false);
    // The numbers follow the order of the addTab calls below: 2 is the audio page, added as "ASIO"
    // and titled "Sample" in English.
    registerLangage({{"English", {{0, "System"}, {1, "Device"}, {2, "Sample"}, {3, "About"}}},
                     {"Chinese", {{0, "系统设置"}, {1, "设备设置"}, {2, "采样率设置"}, {3, "关于"}}}});
    addTab(new ScrollArea<WidgetSytem1>(&mSystem, this), "System");
    addTab(deviceTab, "Device");
    addTab(new ScrollArea<WidgetAudio1>(&mAudio, this), "ASIO");
    addTab(new ScrollArea<WidgetAbout1>(&mAbout, this), "About");
    showSystemSettings();
    mAbout.setDeviceName(model);

    enrol(*this, "Settings");
    enrol(mSystem, "SettingsSystem");
    enrol(mAudio, "SettingsAudio");
    enrol(mAbout, "SettingsAbout");
    setScaleFactor(AppSettingsSubject::scaleFactor());
}

void SettingsWindow::showSystemSettings() {
    mSystem.setLanguage(languageName(AppSettingsSubject::language()));
    // The scale in use, which a smaller screen may have put below the stored choice.
    mSystem.setInterfaceScale(static_cast<float>(AppSettingsSubject::scaleFactor()));
    mSystem.setFollowSystem(AppSettingsSubject::flag("FollowSystemScale"));
    mSystem.setAutoStartByRegedit(AppSettingsSubject::flag("AutoStartOnBoot"));
    mSystem.setAutoCheckUpdate(AppSettingsSubject::flag("AutoCheckForUpdates"));
    // A workspace for which no temporary copy could be made is saved at each change, whatever the setting says.
    const WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
    // All three conditions have to hold. The box then shows as on even when the stored flag is
    // off. This is worked out once, while the window is being built.
    const bool savesEachChange =
        workspaces.store() && !workspaces.isRunOnly() && workspaces.preprocessing() == WorkspaceSubject::EditDirectly;
    mSystem.setAutoSaveWorkspace(AppSettingsSubject::flag("AutoSaveWorkspace") || savesEachChange);
}
