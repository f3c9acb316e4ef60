#include "WidgetSytem1.h"

#include "AppSettingsSubject.h"
#include "AutoStartManager.h"
#include "InterfaceScale.h"
#include "LastSent.h"
#include "MessageBoxUnsaved.h"
#include "RunMessageBox.h"
#include "ScaleNotice.h"
#include "SettingsStore.h"
#include "WorkspaceSubject.h"

#include <QComboBox>
#include <QPushButton>

namespace {

bool applyAutoStart(bool on) {
    AutoStartManager::instance().setAutoStart(on);
    return true;
}

} // namespace

WidgetSytem1::WidgetSytem1(QWidget* parent, const QString& name) : SettingsList({22, 198, 24}, name, parent) {
    setObjectName("WidgetSytem1");
    addLanguageRow();
    addScaleRow();
    mFollowSystem = addSettingSwitch({"followSystem", {"Follow system UI scaling", "界面比例跟随系统"}},
                                     "FollowSystemScale", "FollowSystem");
    mAutoSave = addSettingSwitch({"work", {"Auto save workspace", "自动保存工作区"}}, "AutoSaveWorkspace",
                                 "AutoSaveWorkspace", [this](bool on) { return applyAutoSave(on); });
    mAutoStart = addSettingSwitch({"autoStart", {"Launch at startup", "开机自启动"}}, "AutoStartOnBoot", "AutoStart",
                                  applyAutoStart);
    mAutoCheck = addSettingSwitch({"autoUpdate", {"Auto check for updates", "自动检查更新"}}, "AutoCheckForUpdates",
                                  "AutoCheckUpdate");
}

void WidgetSytem1::addLanguageRow() {
    mLanguage = addChoice({"language", {"Language", "语言选择"}}, 0.2, [this](const QString& language) {
        changeLanguage(language);
        AppSettingsSubject::mInstance.changeLanguage(language);
    });
    mLanguage->addItem("English", languageName(Language::English));
    mLanguage->addItem("简体中文", languageName(Language::Chinese));
}

void WidgetSytem1::addScaleRow() {
    mScale = addChoice({"interfaceRatio", {"UI Scale", "界面比例"}}, 0.15, [this](const QString& factor) {
        if (!applyScale(factor))
            return;
        announce("InterfaceScale", factor);
    });
    for (const double step : InterfaceScale::steps)
        mScale->addItem(QString::number(InterfaceScale::percentOf(step)) + '%', numberText(step));
}

/// A scale at which the main window would not lie wholly on its screen would put the settings themselves out of reach.
/// It is not stored, the list goes back to the scale in use, and the user is told which one fits.
bool WidgetSytem1::applyScale(const QString& factor) {
    AppSettingsSubject& settings = AppSettingsSubject::mInstance;
    if (settings.takesScale(factor.toDouble())) {
        settings.changeScaleFactor(factor);
        return true;
    }
    const QString inUse = numberText(AppSettingsSubject::scaleFactor());
    select(mScale, inUse);
    if (mScale->currentData().toString() != inUse)
        mScale->setCurrentIndex(-1); // one that the list does not offer
    const std::optional<double> largest = settings.largestScale();
    auto* notice = new ScaleNotice(InterfaceScale::percentOf(factor.toDouble()),
                                   largest ? std::optional(InterfaceScale::percentOf(*largest)) : std::nullopt,
                                   mCaptions.language());
    notice->setFont(pageFont());
    static_cast<void>(runMessageBox(notice, this, {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact));
    return false;
}

QPushButton* WidgetSytem1::addSettingSwitch(const Heading& heading, const char* key, const char* attribute,
                                            const std::function<bool(bool)>& apply) {
    return addSwitch(heading, [this, key, attribute, apply](bool on) {
        if (apply && !apply(on))
            return;
        SettingsStore::setValue(key, on);
        announce(attribute, flagText(on));
    });
}

/// Without a temporary copy the workspace would go on being saved at every change, which the user has just asked
/// not to happen. So the switch goes back on, and the user is told why.
bool WidgetSytem1::applyAutoSave(bool on) {
    WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
    const bool applied =
        workspaces.modifyWorkspacePreprocessing(on ? WorkspaceSubject::EditDirectly : WorkspaceSubject::EditCopy);
    // Turning it on keeps the copy when that cannot be brought back, which the workspace's bar tells of.
    if (applied || on || !workspaces.store())
        return true;
    mAutoSave->setChecked(true);
    auto* notice = new MessageBoxUnsaved(MessageBoxUnsaved::Kind::AutoSaveStaysOn);
    notice->setFont(pageFont());
    notice->setLanguage(languageName(mCaptions.language()));
    notice->showItemText("\" " + workspaces.openWorkspaceName() + " \"");
    static_cast<void>(runMessageBox(notice, this, {{"Ok", MessageBoxResult::closed}}, MessageBoxSize::compact));
    return false;
}

void WidgetSytem1::setLanguage(const QString& language) {
    select(mLanguage, language);
}

void WidgetSytem1::setInterfaceScale(float factor) {
    select(mScale, numberText(factor));
}

void WidgetSytem1::setFollowSystem(bool on) {
    mFollowSystem->setChecked(on);
}

void WidgetSytem1::setAutoSaveWorkspace(bool on) {
    mAutoSave->setChecked(on);
}

void WidgetSytem1::setAutoStart(bool on) {
    mAutoStart->setChecked(on);
}

void WidgetSytem1::setAutoCheckUpdate(bool on) {
    mAutoCheck->setChecked(on);
}

void WidgetSytem1::setAutoStartByRegedit(bool on) {
    setAutoStart(on);
    applyAutoStart(on);
}

QString WidgetSytem1::getLanguage() const {
    return mLanguage->currentData().toString();
}

float WidgetSytem1::getInterfaceScale() const {
    return mScale->currentData().toFloat();
}

bool WidgetSytem1::isFollowSystem() const {
    return mFollowSystem->isChecked();
}

bool WidgetSytem1::isAutoSaveWorkspace() const {
    return mAutoSave->isChecked();
}

bool WidgetSytem1::isAutoStart() const {
    return mAutoStart->isChecked();
}

bool WidgetSytem1::isAutoCheckUpdate() const {
    return mAutoCheck->isChecked();
}
