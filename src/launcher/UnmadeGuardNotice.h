#pragma once

#include "MessageBoxContent.h"

#include <QLabel>
#include <QStringList>

/// Tells a start that it cannot make the lock that keeps a second one from opening beside it, and names the folder
/// where the lock was to be made: the runtime folder, or the two that were tried when no runtime folder can be used.
/// Without the lock this start opens no console. Answers "Ok".
class UnmadeGuardNotice : public MessageBoxContent {
    Q_OBJECT
public:
    UnmadeGuardNotice(bool hasNoRuntimeFolder, const QStringList& folders, QWidget* parent = nullptr)
        : MessageBoxContent(parent) {
        addLabel(Role::Heading, {8, 2, 84, 16}, {"Q Control Center cannot start", "Q Control Center 无法启动"});
        const qreal top = folders.size() > 1 ? 20 : 26;
        for (qsizetype line = 0; line < std::min<qsizetype>(folders.size(), 2); ++line)
            showText(addLabel(Role::Value, {8, top + 11 * qreal(line), 84, 11}), folders[line]);
        addLabel(Role::Body, {6, 44, 88, 12},
                 hasNoRuntimeFolder
                     ? Bilingual{"No runtime folder can hold its lock.", "没有运行时文件夹可以存放它的锁。"}
                     : Bilingual{"Its lock cannot be made in this folder.", "无法在此文件夹中创建它的锁。"});
        addLabel(Role::Body, {6, 57, 88, 12},
                 folders.size() > 1
                     ? Bilingual{"Make one of them usable, and start again.", "请使其中一个可用，然后重新启动。"}
                     : Bilingual{"Make the folder usable, and start again.", "请使该文件夹可用，然后重新启动。"});
        addAnswer({okText, "Ok", Theme::buttonOn});
    }
};
