#pragma once

#include "MessageBoxContent.h"

/// What the user is told of a workspace whose file fails: it cannot be written, and the changes stay in memory (a
/// notice); before another workspace is opened, whether to drop them (a question, answered "Cancel" or "Discard"); a
/// workspace, copy or export could not be written at all; or a workspace could not be opened. A notice answers "Ok".
class MessageBoxUnsaved : public MessageBoxContent {
    Q_OBJECT
public:
    enum class Kind { Notice, Question, NotWritten, NotOpened };

    explicit MessageBoxUnsaved(Kind kind, QWidget* parent = nullptr) : MessageBoxContent(parent) {
        const bool opens = kind == Kind::NotOpened;
        addLabel(Role::Heading, {8, 2, 84, 16},
                 opens ? Bilingual{"Workspace not opened", "工作区未打开"}
                       : Bilingual{"Workspace not saved", "工作区未保存"});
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
            say({"Its file cannot be written.", "无法写入其文件。"}, {"No file has been changed.", "没有文件被更改。"});
            break;
        case Kind::NotOpened:
            say({"Its file cannot be read as a workspace.", "无法将其文件读取为工作区。"},
                {"The file is left as it is.", "该文件保持原样。"});
            break;
        }
        addAnswer({okText, "Ok"});
    }

    void showItemText(const QString& name) { showText(mName, name); }

private:
    QLabel* mName;
};
