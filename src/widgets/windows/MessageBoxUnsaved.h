#pragma once

#include "MessageBoxContent.h"

/// Tells that the open workspace's file cannot be written, and answers "Ok"; or, before another workspace is opened,
/// asks whether to drop the changes, and answers "Cancel" or "Discard".
class MessageBoxUnsaved : public MessageBoxContent {
    Q_OBJECT
public:
    enum class Kind { Notice, Question };

    explicit MessageBoxUnsaved(Kind kind, QWidget* parent = nullptr) : MessageBoxContent(parent) {
        addLabel(Role::Heading, {8, 2, 84, 16}, {"Workspace not saved", "工作区未保存"});
        mName = addLabel(Role::Value, {8, 22, 84, 16});
        if (kind == Kind::Notice) {
            addLabel(Role::Body, {6, 42, 88, 12}, {"Its file cannot be written.", "无法写入工作区文件。"});
            addLabel(Role::Body, {6, 55, 88, 12},
                     {"The changes are kept while it stays open.", "工作区保持打开时，更改会保留。"});
            addAnswer({okText, "Ok"});
        } else {
            addLabel(Role::Body, {6, 42, 88, 12}, {"Its changes could not be written.", "其更改无法写入。"});
            addLabel(Role::Body, {6, 55, 88, 12},
                     {"Open another workspace and lose them?", "打开其他工作区并丢弃这些更改？"});
            addAnswers({cancelText, "Cancel"}, {{"Discard", "丢弃"}, "Discard", Theme::mute});
        }
    }

    void showItemText(const QString& name) { showText(mName, name); }

private:
    QLabel* mName;
};
