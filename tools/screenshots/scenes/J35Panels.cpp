/*
 * Pictures the effect panel in use and bypassed at two heights, and the device settings tree
 * closed and open at two sizes, followed by one of its menus. Effect panels are added to a
 * workspace and loaded first, and the values for the picture are set on top of what loading gave.
 * The settings tree uses no workspace and is set up directly.
 */
#include "GlobalFont.h"
#include "J35_PrivateWidget1.h"
#include "J35_PrivateWidget4.h"
#include "Scene.h"
#include "Sheet.h"
#include "TestWorkspace.h"

#include <QComboBox>
#include <QMenu>

namespace {

J35_PrivateWidget1& addEffectPanel(Sheet& sheet, TestWorkspace& workspace, const QString& name, int height) {
    auto* panel = new J35_PrivateWidget1;
    panel->setName(name).setFont(GlobalFont::font());
    workspace.add(panel);
    panel->loadSettings();
    // The width follows from the height in the proportions of the minimum size. Multiplying before
    // dividing matters, as these are whole numbers and the fraction would be lost too early. The
    // sheet hands back the panel, so callers can go on setting values.
    return *sheet.add(name, panel, {height * panel->minimumWidth() / panel->minimumHeight(), height});
}

// Must run after the panel has loaded its settings, or loading could replace these values. The
// meter levels come last and, like the rest, are set once, with no timer to repeat them.
void setUpForSinging(J35_PrivateWidget1& panel) {
    panel.setLevelValueInput1(72, false);
    panel.setLevelValueInput2(40, false);
    panel.setDialInput1(30, false);
    panel.setDialInput2(50, false);
    panel.setvalueDelay(18, false);
    panel.setUnitValue(84, false);
    panel.setPingpong(true, false);
    panel.setChannel(true, false);
    panel.setProcessMode(true, false);
    panel.setReverbType("HALL", false, false);
    panel.setValueDryWet(35, false);
    panel.setValueDecay(11, false);
    panel.setValueWidth(0.7, false);
    panel.setValueSliderFX(64, false);
    panel.setLeftVolumeMeter(-140, -6);
    panel.setRightVolumeMeter(-100, -6);
}

const Scene effectPanel("j35-effect-panel", [](const Camera& camera) {
    Sheet sheet;
    TestWorkspace workspace;
    for (const int height : {270, 540}) {
        setUpForSinging(addEffectPanel(sheet, workspace, QString("In use, %1").arg(height), height));
        J35_PrivateWidget1& idle = addEffectPanel(sheet, workspace, QString("Bypassed, %1").arg(height), height);
        // The unit is changed before the value, so that 1200 is given to a panel that already
        // shows Time.
        idle.setUnit("Time", false);
        idle.setUnitValue(1200, false);
        idle.setDelayBypass(true, false);
        idle.setMUTEFX(true, false);
        sheet.nextRow();
    }
    // Finds the panels through the sheet, which spares the loop above from keeping pointers to
    // them. It sets the language once for all four, after their values.
    for (J35_PrivateWidget1* panel : sheet.findChildren<J35_PrivateWidget1*>())
        panel->AppSettingsChanged({}, "Language", languageName(camera.language()));
    camera.shoot("j35-effect-panel", sheet);
});

const Scene deviceSettings("j35-device-settings", [](const Camera& camera) {
    Sheet sheet;
    for (const QSize size : {QSize(440, 244), QSize(660, 366)}) {
        for (const bool open : {false, true}) {
            auto* tree = sheet.add(open ? "Open" : "Closed", new J35_PrivateWidget4, size);
            tree->setFont(GlobalFont::font());
            tree->AppSettingsChanged({}, "Language", languageName(camera.language()));
            // Index 2 picks the third entry, so the first combo box found needs at least three.
            tree->findChild<QComboBox*>()->setCurrentIndex(2);
            // The three top items are all expanded or all collapsed by the same flag. Each must
            // exist, as the pointers are used directly.
            tree->topLevelItem(0)->setExpanded(open);
            tree->topLevelItem(1)->setExpanded(open);
            tree->topLevelItem(2)->setExpanded(open);
        }
        sheet.nextRow();
    }
    camera.shoot("j35-device-settings", sheet);

    auto* menu = sheet.findChild<J35_PrivateWidget4*>()->findChild<QMenu*>();
    // Checks the second action so that the picture has a ticked entry. This comes after the sheet
    // was shot and leaves that picture as it was.
    menu->actions().at(1)->setChecked(true);
    camera.shoot("j35-device-settings-outputs", *menu);
});

} // namespace
