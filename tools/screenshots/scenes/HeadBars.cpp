/*
 * Pictures the three kinds of head bar together on one sheet, then the popups of one of them one
 * by one. Each bar gets a row, the language, a sample rate list and a battery value from a shared
 * helper, and the caller adds the workspaces. The sheet is shot before any popup opens, so the
 * lists and the menu appear only in their own pictures.
 */
#include "ComboBoxS1M1.h"
#include "FieldHeadBase1.h"
#include "FieldHeadBase2.h"
#include "FieldHeadBase3.h"
#include "GlobalFont.h"
#include "Scene.h"
#include "Sheet.h"
#include "ToolButtonS1M2.h"

#include <QAbstractItemView>

namespace {

template <typename Bar>
Bar& addBar(Sheet& sheet, const Camera& camera, QSize size) {
    auto* bar = sheet.add(Bar::staticMetaObject.className(), new Bar, size);
    // Ends the row right after the bar, so each bar stands on a line of its own.
    sheet.nextRow();
    bar->setFont(GlobalFont::font()).setLanguage(languageName(camera.language()));
    bar->modifySampleRateList({44100, 48000, 96000, 192000}, 192000).setBatteryValue(72);
    return *bar;
}

const Scene headBars("head-bars", [](const Camera& camera) {
    const QStringList workspaces{"Podcast", "Friday gig", "2026-0314-0926-53"};
    Sheet sheet(Theme::window);
    addBar<FieldHeadBase2>(sheet, camera, {1100, 20});
    addBar<FieldHeadBase1>(sheet, camera, {1100, 20}).modifyWorkspaceList(workspaces, workspaces[2]);
    addBar<FieldHeadBase3>(sheet, camera, {1400, 26}).modifyWorkspaceList(workspaces, workspaces[0]);
    auto& large = addBar<FieldHeadBase1>(sheet, camera, {1400, 36}).modifyWorkspaceList(workspaces, workspaces[1]);
    auto& naming = addBar<FieldHeadBase1>(sheet, camera, {1100, 20}).modifyWorkspaceList(workspaces, workspaces[0]);
    // The save-as step comes first and the text second, so the name typed here is the one left in
    // the box when the sheet is shot.
    naming.findChild<ComboBoxS1M1*>()->setSaveAsClicked();
    naming.findChild<ComboBoxS1M1*>()->setEditText("Sunday gig");
    camera.shoot("head-bars", sheet);

    for (const char* name : {"Workspace", "SampleRate"}) {
        auto* selector = large.findChild<QComboBox*>(name);
        selector->showPopup();
        // The list opens in a window of its own, which is reached through the view. Shooting the
        // combo box itself would show only the closed box.
        camera.shoot("head-bar-" + QString(name).toLower(), *selector->view()->window());
        selector->hidePopup();
    }

    // A menu gets its look when it pops up.
    QMenu* menu = large.findChild<ToolButtonS1M2*>()->menu();
    // popup() returns at once with the menu open, whereas exec() would wait for it to close and
    // the picture would never be taken.
    menu->popup({});
    camera.shoot("head-bar-menu", *menu);
});

} // namespace
