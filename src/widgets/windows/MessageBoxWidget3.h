#pragma once

#include "MessageBoxChoice.h"

/// Asks how to save the workspace before it is downloaded to the device.
class MessageBoxWidget3 : public MessageBoxChoice {
    Q_OBJECT
public:
    explicit MessageBoxWidget3(QWidget* parent = nullptr)
        : MessageBoxChoice({{"Save current workspace and download to device", "保存当前工作区并下载到设备"},
                            {"Save as new workspace and download to device", "另存为新工作区并下载到设备"},
                            {"Download to device only", "仅下载到设备"}},
                           Theme::buttonOn, parent) {}
};
