#pragma once

#include "ConfigMenuPanel.h"

/// The scenes over the user presets, on the Mobile and Live pages.
class Q91_PrivateWidget2 : public ConfigMenuPanel {
    Q_OBJECT
public:
    explicit Q91_PrivateWidget2(QWidget* parent = nullptr, const QString& name = {})
        : ConfigMenuPanel({sceneMenu(60), presetMenu(345)}, name, parent) {}
};
