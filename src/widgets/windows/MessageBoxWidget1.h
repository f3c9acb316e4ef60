/*
 * Fills the message box with a heading, a name line, a warning and two answers. The name line
 * stays blank until showItemText() passes a name to showText(), which fits it to the line.
 */
#pragma once

#include "MessageBoxContent.h"

/// Asks before a workspace is deleted. Answers "Cancel" or "Ok".
class MessageBoxWidget1 : public MessageBoxContent {
    Q_OBJECT
public:
    explicit MessageBoxWidget1(QWidget* parent = nullptr) : MessageBoxContent(parent) {
        addLabel(Role::Heading, {8, 2, 84, 16}, {"Delete workspace", "删除工作区"});
        mName = addLabel(Role::Value, {8, 24, 84, 18});
        addLabel(Role::Body, {6, 47, 88, 14}, {"Once deleted, it cannot be recovered.", "删除后将无法恢复"});
        addAnswers({cancelText, "Cancel"}, {okText, "Ok", Theme::mute});
    }

    void showItemText(const QString& name) { showText(mName, name); }

private:
    QLabel* mName;
};
