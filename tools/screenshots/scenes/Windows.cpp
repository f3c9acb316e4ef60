/*
 * Photographs message boxes, option panels and a tab window with sample content in the camera's
 * language. The message boxes go through addBox, which wraps a content widget in a MessageBoxS3M1
 * and sizes it for a main window of a given height, so shootBoxes can repeat the whole sheet for
 * two heights. The option panels share optionPanel, and their drop-down is shot as a window of its
 * own.
 */
#include "AudioSettingNotice.h"
#include "EqualizerFileNotice.h"
#include "GlobalFont.h"
#include "MenuS1M1.h"
#include "MessageBoxS3M1.h"
#include "MessageBoxUnsaved.h"
#include "MessageBoxWidget1.h"
#include "MessageBoxWidget2.h"
#include "MessageBoxWidget3.h"
#include "MessageBoxWidget4.h"
#include "MessageBoxWidget5.h"
#include "MessageBoxWidget6.h"
#include "MessageBoxWidget7.h"
#include "RunMessageBox.h"
#include "ScaleNotice.h"
#include "Scene.h"
#include "Sheet.h"
#include "TabWidgetS1M1.h"
#include "UnansweredInstanceNotice.h"
#include "UnmadeGuardNotice.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>

namespace {

/// Puts a message box on the sheet as it looks over a main window of the given height.
template <typename Content>
Content* addBox(Sheet& sheet, const Camera& camera, int windowHeight, QSizeF size = MessageBoxSize::normal,
                Content* content = new Content) {
    // Content without a default constructor works too, because a default argument is compiled only
    // when a call relies on it; such calls pass their own object and the type is deduced. The
    // language is set before the box is measured.
    content->setLanguage(languageName(camera.language()));
    auto* box = new MessageBoxS3M1(content);
    // A dialog is a window of its own by default. The plain Qt::Widget flag makes it an ordinary
    // child that can be laid out on the sheet.
    box->setModal(false);
    box->setWindowFlags(Qt::Widget);
    // The rectangle is 1 wide, so the height alone carries the size of the main window. The
    // position is dropped, as the sheet places the box.
    sheet.add(Content::staticMetaObject.className(), box,
              centredOn({0, 0, 1, windowHeight}, shareFor(*content, size)).size());
    // Returns the content and not the box, so that callers can go on to fill in its texts.
    return content;
}

void shootBoxes(const Camera& camera, const QString& name, int height) {
    // The quotes and inner spaces are part of the text; in English it reads " Friday stream ".
    const QString workspace = "\" " + Bilingual{"Friday stream", "周五直播"}.in(camera.language()) + " \"";
    Sheet sheet(Theme::strip);
    addBox<MessageBoxWidget1>(sheet, camera, height, MessageBoxSize::compact)->showItemText(workspace);
    addBox<MessageBoxWidget2>(sheet, camera, height)->showItemText(workspace);
    addBox<MessageBoxWidget3>(sheet, camera, height);
    addBox<MessageBoxWidget4>(sheet, camera, height);
    sheet.nextRow();
    addBox<MessageBoxWidget5>(sheet, camera, height)->modifyVersion("74.02.33.36.2a", "74.02.33.40.01");
    addBox<MessageBoxWidget6>(sheet, camera, height);

    // The line edits are reached by object name and used straight away, so these names must match
    // the ones the widget gives them.
    auto* import = addBox<MessageBoxWidget7>(sheet, camera, height);
    import->findChild<QLineEdit*>("linePath")->setText("Documents/Podcast.Q91_Prof");
    import->findChild<QLineEdit*>("lineName")->setText("Podcast");
    import->setNotice(Bilingual{"Workspace already exists", "工作区已存在"}.in(camera.language()));
    sheet.nextRow();
    using Unsaved = MessageBoxUnsaved::Kind;
    // The boxes from this loop share one caption, the class name, so their order here is what
    // tells the kinds apart.
    for (const auto kind : {Unsaved::Notice, Unsaved::Question, Unsaved::NotWritten, Unsaved::NotOpened})
        addBox(sheet, camera, height, MessageBoxSize::compact, new MessageBoxUnsaved(kind))->showItemText(workspace);
    addBox(sheet, camera, height, MessageBoxSize::compact, new AudioSettingNotice(AudioSetting::SampleRate, "96000"));
    sheet.nextRow();
    for (const auto kind : {Unsaved::NotCreated, Unsaved::NotDeleted, Unsaved::CurveNotKept, Unsaved::AutoSaveStaysOn})
        addBox(sheet, camera, height, MessageBoxSize::compact, new MessageBoxUnsaved(kind))->showItemText(workspace);
    // Stands outside the loop because it shows a path in place of the workspace name.
    addBox(sheet, camera, height, MessageBoxSize::compact, new MessageBoxUnsaved(Unsaved::RunOnly))
        ->showItemText("Workspace/Q91/Live");
    sheet.nextRow();
    using Held = EqualizerFileNotice::HeldValue;
    using Report = EqualizerTool::ImportReport;
    // Report fields that are not named keep their defaults, so this one leaves the outcome
    // untouched, while the next two set it.
    addBox(sheet, camera, height, MessageBoxSize::normal,
           new EqualizerFileNotice(Report{.refusedLines = 2, .firstRefusedLine = 4},
                                   {Held{EqWidgetItemData::Gain, 2, 12}, Held{EqWidgetItemData::Q, 3, 0.1F}},
                                   camera.language()));
    addBox(sheet, camera, height, MessageBoxSize::normal,
           new EqualizerFileNotice(EqualizerFileNotice::FileKind::Filters,
                                   Report{.outcome = Report::Outcome::UnreadablePreGain, .preGainLine = 1},
                                   camera.language()));
    addBox(sheet, camera, height, MessageBoxSize::normal,
           new EqualizerFileNotice(EqualizerFileNotice::FileKind::Filters,
                                   Report{.outcome = Report::Outcome::NoUsableBand,
                                          .refusedLines = 12,
                                          .firstRefusedLine = 12,
                                          .lackingBands = {11, 12}},
                                   camera.language()));
    sheet.nextRow();
    // As many lines as a file can give: the notice grows to show each whole.
    const QList<Held> manyHeld{
        {EqWidgetItemData::Frequency, 6, 22000}, {EqWidgetItemData::Q, 4, 0.1F},  {EqWidgetItemData::Q, 5, 15},
        {EqWidgetItemData::Gain, 7, -12},        {EqWidgetItemData::Gain, 1, 12}, {EqWidgetItemData::Gain, 3, 12},
        {EqWidgetItemData::Frequency, 9, 20},    {EqWidgetItemData::Q, 8, 0.1F}};
    // Joins three refused lines, two lacking bands and eight held values in one notice; the first
    // notice above had two held values and no lacking bands.
    addBox(sheet, camera, height, MessageBoxSize::normal,
           new EqualizerFileNotice(Report{.refusedLines = 3, .firstRefusedLine = 14, .lackingBands = {11, 12}},
                                   manyHeld, camera.language()));
    addBox(sheet, camera, height, MessageBoxSize::compact, new MessageBoxUnsaved(Unsaved::SettingsNotSaved))
        ->showItemText("~/.config/QUARLIN/QUARLIN Consolair.conf");
    sheet.nextRow();
    // The notice is shown once with a second number and once without, hence the nullopt.
    addBox(sheet, camera, height, MessageBoxSize::compact, new ScaleNotice(200, 125, camera.language()));
    addBox(sheet, camera, height, MessageBoxSize::compact, new ScaleNotice(100, std::nullopt, camera.language()));
    addBox<UnansweredInstanceNotice>(sheet, camera, height, MessageBoxSize::compact);
    addBox(sheet, camera, height, MessageBoxSize::compact, new UnmadeGuardNotice(false, {"/run/user/1000"}));
    addBox(sheet, camera, height, MessageBoxSize::compact,
           new UnmadeGuardNotice(true, {"/run/user/1000", "/tmp/runtime-ada"}));
    camera.shoot(name, sheet);
}

const Scene messageBoxes("message-boxes", [](const Camera& camera) {
    shootBoxes(camera, "message-boxes-small", 520);
    shootBoxes(camera, "message-boxes", 860);
});

// Builds one panel for the sheet. Title and buttons share the height by percentage: a title of 30
// leaves 70 for the buttons, a title of 18 leaves 82.
MenuS1M1* optionPanel(Language language, const Bilingual& title, int titlePercent, const QList<Bilingual>& buttons) {
    auto* menu = new MenuS1M1(nullptr, title.in(language));
    for (const Bilingual& button : buttons)
        menu->addButton({button.in(language), button.english, true});
    menu->setFont(GlobalFont::font());
    menu->setStretchFactor(titlePercent, 100 - titlePercent);
    menu->setButtonFontSizeRatio(0.5);
    // Goes by the English text, which is handed over with each button beside the translated one,
    // so the call is the same in either language.
    menu->setButtonChecked("Chat", true);
    return menu;
}

const Scene optionPanels("option-panels", [](const Camera& camera) {
    const QList<Bilingual> scenes{{"Chat", "聊天"}, {"Vocal", "唱歌"}};
    const QList<Bilingual> presets{{"Load preset1", "调用配置1"},
                                   {"Load preset2", "调用配置2"},
                                   {"Save preset1", "保存配置1"},
                                   {"Save preset2", "保存配置2"}};
    Sheet sheet;
    for (const double scale : {1.0, 1.4, 2.0}) {
        // QSize rounds after scaling: at 1.4, 79 by 73 becomes 111 by 102.
        sheet.add("MenuS1M1", optionPanel(camera.language(), {"Scene", "场景"}, 30, scenes), QSize(79, 73) * scale);
        sheet.add("MenuS1M1", optionPanel(camera.language(), {"User presets", "用户配置"}, 18, presets),
                  QSize(79, 125) * scale);
    }
    camera.shoot("option-panels", sheet);

    MenuS1M1 menu;
    menu.setFont(GlobalFont::font());
    menu.addButton({"Save", "Save", true}, {{"User1", "User1", true}, {"User2", "User2", false}});
    menu.resize(110, 50);
    menu.show();
    // The menu has to be shown before this click, and the drop-down has to open without blocking,
    // because the picture is taken right after click() returns.
    menu.findChild<QAbstractButton*>("Save")->click();
    camera.shoot("option-panels-drop-down", *menu.findChild<QMenu*>());
});

const Scene tabs("tabs", [](const Camera& camera) {
    TabWidgetS1M1 window;
    for (const Bilingual& title :
         {Bilingual{"System", "系统设置"}, {"Device", "设备设置"}, {"Sample", "采样率设置"}, {"About", "关于"}}) {
        auto* area = new QScrollArea;
        // Lets the empty placeholder fill the area; otherwise the area would keep it at its own
        // size.
        area->setWidgetResizable(true);
        area->setWidget(new QWidget);
        window.addTab(area, title.in(camera.language()));
    }
    window.setScaleFactor(1.5);
    camera.shoot("tabs", window);
});

} // namespace
