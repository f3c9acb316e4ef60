#include "FieldHeadBase1.h"
#include "FieldHeadBase2.h"
#include "FieldHeadBase3.h"
#include "GlobalFont.h"
#include "Scene.h"
#include "Sheet.h"
#include "ToolButtonS1M2.h"

namespace {

template <typename Bar>
Bar& addBar(Sheet& sheet, const Camera& camera, QSize size) {
    auto* bar = sheet.add(Bar::staticMetaObject.className(), new Bar, size);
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
    auto& large = addBar<FieldHeadBase1>(sheet, camera, {1700, 40}).modifyWorkspaceList(workspaces, workspaces[1]);
    camera.shoot("head-bars", sheet);
    camera.shoot("head-bar-menu", *large.findChild<ToolButtonS1M2*>()->menu());
});

} // namespace
