#pragma once

#include "MessageBoxChoice.h"

/// Asks whether a factory reset keeps or clears the two user presets.
class MessageBoxWidget4 : public MessageBoxChoice {
    Q_OBJECT
public:
    explicit MessageBoxWidget4(QWidget* parent = nullptr)
        : MessageBoxChoice({{"Reset device, keep configs 1/2", "恢复出厂设置，但保留用户配置 1/2"},
                            {"Reset device, clear configs 1/2", "恢复出厂设置，且清除用户配置 1/2"}},
                           Theme::mute, parent) {}
};
