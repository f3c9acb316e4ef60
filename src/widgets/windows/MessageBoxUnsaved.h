#pragma once

#include "MessageBoxContent.h"

/// What the user is told of a workspace whose file fails: it cannot be written, and the changes stay in memory (a
/// notice); before another workspace is opened, whether to drop them (a question, answered "Cancel" or "Discard"); a
/// workspace, copy or export could not be written at all; a workspace could not be opened, because its file does not
/// read as one or because a missing one cannot be made, or deleted; an imported curve
/// cannot be kept beside it; or no workspace of the page can be opened or written, so that the page works on one that
/// lives for the run (the name line then shows the folder); or auto-save cannot be turned off, since no temporary copy
/// of the open workspace can be made. The settings store is told of the same way when it refuses a change (the name
/// line then shows its file). A notice answers "Ok".
class MessageBoxUnsaved : public MessageBoxContent {
    Q_OBJECT
public:
    enum class Kind {
        Notice,
        Question,
        NotWritten,
        NotOpened,
        NotCreated,
        NotDeleted,
        CurveNotKept,
        RunOnly,
        AutoSaveStaysOn,
        SettingsNotSaved
    };

    explicit MessageBoxUnsaved(Kind kind, QWidget* parent = nullptr) : MessageBoxContent(parent) {
        addLabel(Role::Heading, {8, 2, 84, 16}, headingOf(kind));
        mName = addLabel(Role::Value, {8, 22, 84, 16});
        const auto say = [this](const Bilingual& first, const Bilingual& second) {
            addLabel(Role::Body, {6, 42, 88, 12}, first);
            addLabel(Role::Body, {6, 55, 88, 12}, second);
        };
        switch (kind) {
        case Kind::Notice:
            say({"Its file cannot be written.", "无法写入工作区文件。"},
                {"The changes are kept while it stays open.", "工作区保持打开时，更改会保留。"});
            break;
        case Kind::Question:
            say({"Its changes could not be written.", "其更改无法写入。"},
                {"Open another workspace and lose them?", "打开其他工作区并丢弃这些更改？"});
            addAnswers({cancelText, "Cancel"}, {{"Discard", "丢弃"}, "Discard", Theme::mute});
            return;
        case Kind::NotWritten:
        case Kind::NotCreated:
            say({"Its file cannot be written.", "无法写入其文件。"}, {"No file has been changed.", "没有文件被更改。"});
            break;
        case Kind::NotOpened:
            say({"Its file cannot be read as a workspace.", "无法将其文件读取为工作区。"},
                {"The file is left as it is.", "该文件保持原样。"});
            break;
        case Kind::NotDeleted:
            say({"Its file cannot be removed.", "无法删除其文件。"}, {"It stays in the list.", "它仍保留在列表中。"});
            break;
        case Kind::CurveNotKept:
            say({"The imported curve cannot be kept with it.", "无法随工作区保存导入的曲线。"},
                {"It is shown until the program closes.", "该曲线仅显示到程序关闭。"});
            break;
        case Kind::RunOnly:
            say({"No workspace here can be opened or written.", "此处没有可打开或写入的工作区。"},
                {"Changes are kept until the program closes.", "更改仅保留到程序关闭。"});
            break;
        case Kind::AutoSaveStaysOn:
            say({"No temporary copy of it can be made.", "无法为其创建临时副本。"},
                {"Each change is still saved to its file.", "每次更改仍会保存到其文件。"});
            break;
        case Kind::SettingsNotSaved:
            say({"The settings file cannot be written.", "无法写入设置文件。"},
                {"Changes are kept until the program closes.", "更改仅保留到程序关闭。"});
            break;
        }
        addAnswer({okText, "Ok"});
    }

    void showItemText(const QString& name) { showText(mName, name); }

private:
    static Bilingual headingOf(Kind kind) {
        if (kind == Kind::NotOpened || kind == Kind::NotCreated)
            return {"Workspace not opened", "工作区未打开"};
        if (kind == Kind::NotDeleted)
            return {"Workspace not deleted", "工作区未删除"};
        if (kind == Kind::AutoSaveStaysOn)
            return {"Auto-save stays on", "自动保存保持开启"};
        if (kind == Kind::SettingsNotSaved)
            return {"Settings not saved", "设置未保存"};
        return {"Workspace not saved", "工作区未保存"};
    }

    QLabel* mName;
};
