#pragma once

#include "MessageBoxContent.h"

/// Tells a second start that the program runs already but does not answer. That one keeps the device to itself, so
/// this start opens no console. Answers "Ok".
class UnansweredInstanceNotice : public MessageBoxContent {
    Q_OBJECT
public:
    explicit UnansweredInstanceNotice(QWidget* parent = nullptr) : MessageBoxContent(parent) {
        addLabel(Role::Heading, {8, 10, 84, 16}, {"Q Control Center is already running", "Q Control Center 已在运行"});
        addLabel(Role::Body, {6, 36, 88, 12},
                 {"It does not answer, so no second one opens.", "它没有响应，因此不会再打开一个。"});
        addLabel(
            Role::Body, {6, 51, 88, 12},
            {"Quit it from its tray icon, or end it, and start again.", "请从托盘图标退出它或结束它，然后重新启动。"});
        addAnswer({okText, "Ok", Theme::buttonOn});
    }
};
