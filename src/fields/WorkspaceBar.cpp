#include "WorkspaceBar.h"

#include "ComboBoxS1M1.h"
#include "MessageBoxWidget3.h"
#include "RunMessageBox.h"
#include "ToolButtonS1M2.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

constexpr Bilingual workspaceText{"Workspace", "工作区"};

enum class Step { Nothing, Save, SaveAs, Import, Export };

struct MenuEntry {
    const char* action;
    Bilingual text;
    bool downloadsFirst;
    Step step;
    bool endsGroup = false;
};

constexpr std::array<MenuEntry, 7> menuEntries{{
    {"Action1", {"Save workspace", "保存工作区"}, false, Step::Save},
    {"Action2", {"Save && download to device", "保存工作区并下载到设备"}, true, Step::Save, true},
    {"Action3", {"Save workspace as... ", "另存为工作区"}, false, Step::SaveAs},
    {"Action4", {"Save as... && download to device", "另存为工作区并下载到设备"}, true, Step::SaveAs, true},
    {"Action5", {"Download to device only", "仅下载到设备"}, true, Step::Nothing, true},
    {"Action6", {"Create a new workspace from...", "从模板新建工作区"}, false, Step::Import},
    {"Action7", {"Export workspace template", "导出工作区模板"}, false, Step::Export},
}};

} // namespace

WorkspaceBar::WorkspaceBar(Shows shows, QWidget* parent)
    : HeadBar(shows, parent), mCaption(addCaption("labelWorkspace", "Workspace")), mSelector(new ComboBoxS1M1(this)),
      mMenu(new ToolButtonS1M2(this)) {
    mSelector->setName("Workspace");
    connect(mSelector, &ComboBoxS1M1::attributeChanged, this, &WorkspaceBar::report);

    fillMenu();
    connect(mMenu, &ToolButtonS1M2::actionChanged, this, &WorkspaceBar::in_mToolButtonWorkspace_actionChanged);

    // The menu stands in for these two on every page.
    QPushButton* save = addButton("buttonSave", ":/Icon/WKSPSave.png");
    QPushButton* download = addButton("buttonDownload", ":/Icon/WKSPDownload.png");
    save->hide();
    download->hide();
    connect(save, &QPushButton::clicked, this, [this] { reportClick("WorkspaceSave"); });
    connect(download, &QPushButton::clicked, this, &WorkspaceBar::askHowToDownload);
}

WorkspaceBar& WorkspaceBar::setFont(const QFont& font) {
    mSelector->setFont(font);
    mMenu->setFont(font);
    HeadBar::setFont(font);
    return *this;
}

WorkspaceBar& WorkspaceBar::setLanguage(const QString& language) {
    mCaption->setText(inLanguage(workspaceText, language));
    mSelector->setLanguage(language);
    mMenu->setLanguage(language);
    HeadBar::setLanguage(language);
    return *this;
}

WorkspaceBar& WorkspaceBar::modifyWorkspaceList(const QList<QString>& names, const QString& current) {
    mSelector->modifyItemList(names, current);
    return *this;
}

void WorkspaceBar::showNoWorkspace() {
    mSelector->showNone();
}

void WorkspaceBar::refuseWorkspaceRequest() {
    mSelector->refuseRequest();
}

void WorkspaceBar::layOut(Row& row, const QFont& captionFont) {
    HeadBar::layOut(row, captionFont);
    const int menuHeight = row.pixels(80);
    row.place(mMenu, 12, 10, {int(1.3 * menuHeight), menuHeight});
    row.placeSelector(mSelector, 2, 9);
    row.placeCaption(mCaption, captionFont);
    mMenu->setFont(captionFont);
}

void WorkspaceBar::fillMenu() {
    mMenu->setIcon(QIcon(":/Icon/WKSPSave.png"));
    mMenu->setArrowIcon(":/Icon/ArrowDown.png");
    for (const MenuEntry& entry : menuEntries) {
        TextsByLanguage texts;
        for (const Language language : {Language::English, Language::Chinese})
            texts.insert(languageName(language), entry.text.in(language));
        mMenu->addAction(entry.action, texts);
        if (entry.endsGroup)
            mMenu->addSeparator();
    }
}

void WorkspaceBar::in_mToolButtonWorkspace_actionChanged(const QString& action) {
    const auto entry = std::find_if(menuEntries.begin(), menuEntries.end(),
                                    [&action](const MenuEntry& candidate) { return action == candidate.action; });
    if (entry == menuEntries.end())
        return;
    if (entry->downloadsFirst)
        reportClick("WorkspaceDownload");

    switch (entry->step) {
    case Step::Nothing:
        break;
    case Step::Save:
        reportClick("WorkspaceSave");
        break;
    case Step::SaveAs:
        mSelector->setSaveAsClicked();
        break;
    case Step::Import:
        mSelector->setImportClicked();
        break;
    case Step::Export:
        mSelector->setExportClicked();
        break;
    }
}

/// The box offers the three entries of the menu that download.
void WorkspaceBar::askHowToDownload() {
    enum { Cancel = 2, SaveAndDownload, SaveAsAndDownload, DownloadOnly };
    static const QHash<QString, int> choices{
        {"Item1", SaveAndDownload}, {"Item2", SaveAsAndDownload}, {"Item3", DownloadOnly}};
    static const QHash<int, QString> actions{
        {SaveAndDownload, "Action2"}, {SaveAsAndDownload, "Action4"}, {DownloadOnly, "Action5"}};

    auto* content = new MessageBoxWidget3;
    content->setFont(barFont());
    content->setLanguage(language());
    const auto result =
        runMessageBox(content, this, [](const QString& key, const QString& value) -> std::optional<int> {
            if (key == u"Cancel")
                return Cancel;
            return key == u"Ok" && choices.contains(value) ? std::optional(choices.value(value)) : std::nullopt;
        });
    if (result)
        in_mToolButtonWorkspace_actionChanged(actions.value(result->code));
}
