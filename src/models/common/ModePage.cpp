#include "ModePage.h"

#include "PopupWindow.h"
#include "SettingsStore.h"
#include "StoredNumber.h"
#include "WorkspaceBar.h"
#include "WorkspaceSubject.h"

#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace {

/// Wider than any screen, and still a window that the window system can make.
constexpr int widestWindow = 16384;

} // namespace

void ModePage::activate(QMainWindow& window) {
    const WorkspaceSubject& workspaces = WorkspaceSubject::mInstance;
    assignWorkspaces();
    mHead->modifyWorkspaceList(workspaces.getWorkspaceList(), workspaces.lastWorkspaceName());
    adjustGeometry(window);
}

void ModePage::addPopups(std::initializer_list<PopupWindow*> popups) {
    for (PopupWindow* popup : popups)
        addWorkspaceObserver(popup);
}

void ModePage::adjustGeometry(QMainWindow& window) {
    if (!SettingsStore::contains(widthKey()))
        SettingsStore::setValue(widthKey(), AppSettingsSubject::scaleFactor() * mWidths.initial);
    // Read first: new limits resize a visible window, and every resize is remembered. A width kept from a wider
    // screen is narrowed to this one, down to the page's least width, which the scale in use lets the screen hold.
    const int minimumWidth = scaled(mWidths.minimum);
    const int room = window.screen()->availableGeometry().width() - (window.frameGeometry().width() - window.width());
    const int width =
        std::max(minimumWidth, std::min(StoredNumber::toInt(SettingsStore::value(widthKey()), 0, widestWindow), room));
    const int height = scaled(baseSize.height());

    window.statusBar()->show();
    window.setFixedHeight(height);
    window.setMaximumWidth(QWIDGETSIZE_MAX);
    window.setMinimumWidth(minimumWidth);
    for (const Split& split : std::as_const(mSplits))
        restoreSplit(split);
    window.resize(width, height);
}

void ModePage::restoreSplit(const Split& split) {
    if (!SettingsStore::contains(split.key)) {
        split.splitter->setSizes(split.defaultSizes);
        SettingsStore::setValue(split.key, split.splitter->saveState());
    }
    // The state is the splitter's own binary form, which no typed reader knows: the splitter checks it, and keeps its
    // sizes for one that it cannot read.
    split.splitter->restoreState(SettingsStore::value(split.key).toByteArray());
    // A saved state also holds the width that the handle had then.
    split.splitter->setHandleWidth(gap());
}

void ModePage::rememberWidth(int width) {
    if (SettingsStore::contains(widthKey()))
        SettingsStore::setValue(widthKey(), width);
}

void ModePage::rememberSplitter(QSplitter* splitter, const QList<int>& defaultSizes) {
    const QString key = settingKey("Factor" + QString::number(mSplits.size() + 1));
    mSplits.append({splitter, key, defaultSizes});
    connect(splitter, &QSplitter::splitterMoved, this,
            [splitter, key] { SettingsStore::setValue(key, splitter->saveState()); });
}

void ModePage::forgetGeometry() {
    for (const Split& split : std::as_const(mSplits))
        SettingsStore::remove(split.key);
    SettingsStore::remove(widthKey());
}
