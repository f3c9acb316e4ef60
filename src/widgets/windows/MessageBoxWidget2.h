#pragma once

#include "MessageBoxContent.h"

/// Reports that a workspace name is taken. Answers "Override", or "Continue" to go on editing the name.
class MessageBoxWidget2 : public MessageBoxContent {
    Q_OBJECT
public:
    explicit MessageBoxWidget2(QWidget* parent = nullptr) : MessageBoxContent(parent) {
        mName = addLabel(Role::Value, {8, 16, 84, 18});
        addLabel(Role::Body, {6, 39, 88, 14}, {"A workspace with this name already exists", "该工作区文件名已经存在"});
        addAnswers({cancelText, "Continue"}, {{"Overwrite", "覆盖"}, "Override", Theme::mute});
    }

    void showItemText(const QString& name) { showText(mName, name); }

private:
    QLabel* mName;
};
