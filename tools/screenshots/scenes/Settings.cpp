/*
 * Builds a settings window from four pages with fixed values and photographs its tabs at two
 * scales, then photographs a device widget on its own. The update data is shared static state in
 * UpdaterBase, so the settings scene fills it before building the first window and empties it
 * before building the second. Each pass makes a fresh SettingsWindow, so nothing set on one
 * carries over to the other.
 */
#include "GlobalFont.h"
#include "Q91_PrivateWidget6.h"
#include "Q91_PrivateWidget7.h"
#include "Scene.h"
#include "ScrollArea.h"
#include "Sheet.h"
#include "TabWidgetS1M1.h"
#include "UpdaterFirmwareQ1.h"
#include "WidgetAbout1.h"
#include "WidgetAudio1.h"
#include "WidgetSytem1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

// Nests each version under a group and a name, as in {"Device": {"Q91": {"Version":
// "74.02.33.36.23"}}}. That device version is one step above the current one the settings scene
// sets, 74.02.33.36.22.
QJsonObject manifest() {
    const auto offer = [](const char* name, const char* version) {
        return QJsonObject{{name, QJsonObject{{"Version", version}}}};
    };
    return {{"Device", offer("Q91", "74.02.33.36.23")}, {"Software", offer("Mac", "1.8.0")}};
}

/// The Q91's settings window with plausible values on its pages.
struct SettingsWindow {
    explicit SettingsWindow(Language language) {
        window.addTab(new ScrollArea(&system), Bilingual{"System", "系统设置"}.in(language));
        window.addTab(deviceArea, Bilingual{"Device", "设备设置"}.in(language));
        window.addTab(new ScrollArea(&audio), Bilingual{"Sample", "采样率设置"}.in(language));
        window.addTab(new ScrollArea(&about), Bilingual{"About", "关于"}.in(language));
        // The list type is spelled out because the four pointers have different types, from which
        // none could be deduced.
        for (SettingsPage* page : std::initializer_list<SettingsPage*>{&system, &device, &audio, &about})
            page->setFont(GlobalFont::font()).changeLanguage(languageName(language));

        system.setLanguage(languageName(language));
        system.setInterfaceScale(1.5);
        system.setAutoSaveWorkspace(true);
        system.setAutoCheckUpdate(true);
        device.setBluetooth(true);
        device.setBrightness("Normal");
        device.setDisplayMode("Live streaming mode");
        device.setMainButtonSingleClick(1);
        device.setMainButtonDoubleClick(9);
        audio.modifySampleRateList({44100, 48000, 96000, 192000}, 192000);
        about.setDeviceName("Q91");
    }

    // Declared first and so destroyed last: the pages are members placed inside this window, and
    // they must leave their Qt parents before the window deletes its remaining children.
    TabWidgetS1M1 window;
    WidgetSytem1 system;
    Q91_PrivateWidget7 device;
    WidgetAudio1 audio;
    WidgetAbout1 about;
    // Must stay below device, which has to be constructed before the scroll area receives it.
    QScrollArea* deviceArea = new ScrollArea(&device);
};

void shootPages(const Camera& camera, double scale, const QString& suffix) {
    SettingsWindow settings(camera.language());
    settings.window.setScaleFactor(scale);
    // These names follow the order in which the constructor adds the tabs, since one index picks
    // both the button and the name.
    const QStringList pages{"system", "device", "audio", "about"};
    for (int tab = 0; tab < pages.size(); ++tab) {
        settings.window.findChild<QButtonGroup*>()->buttons().at(tab)->click();
        camera.shoot("settings-" + pages[tab] + suffix, settings.window);
        // True while the device tab is the current one. That page gets a second picture, scrolled
        // to its end, after the first has shown its top.
        if (settings.device.isVisibleTo(&settings.window)) {
            settings.deviceArea->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            camera.shoot("settings-device-end" + suffix, settings.window);
        }
    }
}

const Scene settings("settings", [](const Camera& camera) {
    UpdaterFirmwareQ1::instance().setCurrentVersion("74.02.33.36.22");
    // Puts the manifest in place and restores the former data when the scene ends, also after the
    // assignment of empty data below.
    const QScopedValueRollback fetched(UpdaterBase::mUpdateData, manifest());
    shootPages(camera, 1.5, {});
    UpdaterBase::mUpdateData = {};
    shootPages(camera, 1, "-small");
});

const Scene devicePicture("device-picture", [](const Camera& camera) {
    Sheet sheet;
    sheet.add("Q91_PrivateWidget6", new Q91_PrivateWidget6, {205, 427});
    sheet.add("Q91_PrivateWidget6", new Q91_PrivateWidget6, {410, 854});
    camera.shoot("device-picture", sheet);
});

} // namespace
