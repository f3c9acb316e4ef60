/*
 * Lays single controls out on sheets at a small and a large size and photographs each sheet
 * through the camera. The scenes are constants built before main runs, while Qt widgets need an
 * application object, so widgets and fonts are touched just inside the lambdas. A scene builds its
 * controls, gives them sample values and shoots the sheet last. Lists and menus open as windows of
 * their own, so the helpers open them, copy their pixels onto the sheet and close them again.
 */
#include "BatteryS1M1.h"
#include "ButtonBoxS1M1.h"
#include "CircleS1M1.h"
#include "ComboBoxS1M1.h"
#include "ComboBoxS1M2.h"
#include "ComboBoxS1M3.h"
#include "EqualizerControllerS1M1.h"
#include "GlobalFont.h"
#include "Scene.h"
#include "SegmentedBlinkStrategy.h"
#include "Sheet.h"
#include "Styling.h"
#include "ToolButtonS1M1.h"
#include "ToolButtonS1M2.h"
#include "ToolButtonS1M3.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>

namespace {

// Takes a still of the popup in a label of the same size, so the picture stays on the sheet after
// the caller has hidden the popup.
void addPicture(Sheet& sheet, const QString& caption, QWidget* popup) {
    auto* label = new QLabel;
    label->setPixmap(popup->grab());
    // Qt leaves a child hidden when it joins a parent that is already visible, as happens when
    // addOpenList calls this, so the label is shown by hand.
    sheet.add(caption, label, popup->size())->show();
}

// The sheet is on screen while the list is open, because a combo box places its popup by its own
// position on the screen.
void addOpenList(Sheet& sheet, QComboBox* box) {
    sheet.show();
    box->showPopup();
    // The view is just the list inside the popup; its window() is the popup itself, frame
    // included.
    addPicture(sheet, "its list", box->view()->window());
    box->hidePopup();
    sheet.hide();
}

// Opens the menu with popup(), which returns at once; exec() would wait here for a choice.
void addOpenMenu(Sheet& sheet, QMenu* menu) {
    menu->popup({});
    addPicture(sheet, "its menu", menu);
    menu->hide();
}

// Takes the first QToolButton found among the children. The widget must have one, since its menu
// is read straight away.
QMenu* menuOf(const QWidget* button) {
    return button->findChild<QToolButton*>()->menu();
}

const Scene comboBoxes("combo-boxes", [](const Camera& camera) {
    Sheet sheet;
    for (const int height : {18, 36}) {
        auto* rate = sheet.add("ComboBoxS1M2", new ComboBoxS1M2, {4 * height, height});
        rate->modifyItemList({"44100", "48000", "96000", "192000"}, "48000").setFont(GlobalFont::font());
        addOpenList(sheet, rate);

        auto* choice = sheet.add("ComboBoxS1M3", new ComboBoxS1M3, {5 * height, height});
        choice->addItems({"English", "简体中文"});
        // The number of the language serves as the list index, so the entries above must stand in
        // the order of the enum's values.
        choice->setCurrentIndex(int(camera.language()));
        // Whole-number arithmetic from left to right: height 18 gives 12 pixels, height 36 gives
        // 24.
        choice->setFont(Styling::withPixelSize(GlobalFont::font(), height * 2 / 3));
        addOpenList(sheet, choice);
        sheet.nextRow();
    }
    camera.shoot("combo-boxes", sheet);
});

const Scene workspaceSelector("workspace-selector", [](const Camera& camera) {
    Sheet sheet;
    for (const int height : {18, 36}) {
        for (const bool naming : {false, true}) {
            auto* box = sheet.add(naming ? "naming" : "ComboBoxS1M1", new ComboBoxS1M1, {9 * height, height});
            box->setLanguage(languageName(camera.language())).setFont(GlobalFont::font());
            box->modifyItemList({"Podcast", "Friday stream", "2026-0314-2015-42"}, "Friday stream");
            if (naming) {
                // A QComboBox takes edit text only while it has a line edit, so naming is started
                // before the text is set.
                box->setNewClicked();
                box->setEditText("Rehearsal");
            } else {
                addOpenList(sheet, box);
            }
        }
        sheet.nextRow();
    }
    camera.shoot("workspace-selector", sheet);
});

const Scene bandEditor("band-editor", [](const Camera& camera) {
    Sheet sheet;
    for (const int factor : {1, 2}) {
        // The same factor scales the widget and, further down, its size factor: 400 by 220 at 1,
        // 800 by 440 at 2.
        auto* editor = sheet.add("EqualizerControllerS1M1", new EqualizerControllerS1M1, QSize(400, 220) * factor);
        editor->setFont(GlobalFont::font()).setItemCount(10).setLanguage(languageName(camera.language()));
        editor->setEqualizerData({{1, "2", 0, 80, 0.707F, true},
                                  {2, "3", 2.5F, 159, 0.903F, true},
                                  {3, "0", -4.5F, 957, 2.412F, true},
                                  {4, "4", 6, 10024, 0.707F, true}});
        editor->setSizeFactor(factor);
    }
    camera.shoot("band-editor", sheet);
});

const Scene toolButtons("tool-buttons", [](const Camera& camera) {
    const QString language = languageName(camera.language());
    Sheet sheet(Theme::strip);
    for (const int height : {16, 32}) {
        auto* source = sheet.add("ToolButtonS1M1", new ToolButtonS1M1, {height * 15 / 4, height});
        source->setFont(GlobalFont::font()).addMenu("Mixer").addMenu("Input").addMenu("Playback");
        source->addAction("Mixer", "Mix A").addAction("Playback", "Playback 1/2").setActionTriggered("Playback 1/2");
        addOpenMenu(sheet, menuOf(source));

        // The division drops the fraction: height 16 gives a width of 20, height 32 gives 41.
        auto* actions = sheet.add("ToolButtonS1M2", new ToolButtonS1M2, {height * 13 / 10, height});
        actions->setIcon(QIcon(":/Icon/Dustbin.png"));
        actions->setArrowIcon(":/Icon/ArrowDown.png").setFont(Styling::withPixelSize(GlobalFont::font(), 13));
        actions->addAction("Action1", {{"English", "Save workspace"}, {"Chinese", "保存工作区"}}).addSeparator();
        actions->addAction("Action7", {{"English", "Export workspace template"}, {"Chinese", "导出工作区模板"}});
        // This button hands out its menu itself, while the other two keep theirs on an inner
        // QToolButton and go through menuOf.
        addOpenMenu(sheet, actions->setLanguage(language).menu());

        auto* checks = sheet.add("ToolButtonS1M3", new ToolButtonS1M3, {height, height});
        checks->addAction("Phones", {{"English", "Headphones"}, {"Chinese", "耳机"}});
        checks->addAction("Line", {{"English", "Line out"}, {"Chinese", "线路输出"}});
        checks->setIcon(":/Icon/down.svg").setLanguage(language).setFont(GlobalFont::font());
        // findChild returns the first check box it meets, so a single entry is ticked. This has to
        // come before the menu is grabbed.
        menuOf(checks)->findChild<QCheckBox*>()->setChecked(true);
        addOpenMenu(sheet, menuOf(checks));
        sheet.nextRow();
    }
    camera.shoot("tool-buttons", sheet);
});

const Scene hiddenStrips("hidden-strips", [](const Camera& camera) {
    const QStringList names{"IN 1", "AUX", "OTG IN", "Playback 1/2"};
    Sheet sheet;
    for (const QSize size : {QSize(60, 220), QSize(120, 340)}) {
        for (const bool open : {false, true}) {
            auto* box = sheet.add(open ? "open" : "ButtonBoxS1M1", new ButtonBoxS1M1, size);
            box->modifyButtonList(names).setVisibleList(names).setButtonWeight(90, 25).setFont(GlobalFont::font());
            if (open)
                box->findChild<QPushButton*>("buttonAddition")->click();
        }
    }
    camera.shoot("hidden-strips", sheet);
});

const Scene indicators("indicators", [](const Camera& camera) {
    Sheet sheet;
    for (const QSize size : {QSize(30, 15), QSize(80, 40)}) {
        for (const int level : {5, 10, 45, 100, 70}) {
            // Level 70 stands for the charging state; the other four levels are drawn without
            // charging and captioned with their percentage.
            const bool charging = level == 70;
            auto* battery = sheet.add(charging ? "charging" : QString("%1 %").arg(level), new BatteryS1M1, size);
            // The battery takes ownership of its strategy through the unique_ptr, so a new one is
            // made for each.
            battery->setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 0.08, 500));
            battery->setValue(level).setCharging(charging);
        }
        sheet.add("BatteryS1M1", new BatteryS1M1, size)->setValue(60);
        sheet.nextRow();
    }
    for (const int side : {70, 140}) {
        for (const auto status : {CircleS1M1::Idle, CircleS1M1::Running, CircleS1M1::Done, CircleS1M1::Error}) {
            auto* circle = sheet.add("CircleS1M1", new CircleS1M1, {side, side});
            circle->setStatus(status).setValue(status == CircleS1M1::Idle ? 15 : 5).setFont(GlobalFont::font());
        }
        sheet.nextRow();
    }
    camera.shoot("indicators", sheet);
});

} // namespace
