#pragma once

#include "ConfigMenuPanel.h"

/// The user presets alone, on the Pro page.
class Q91_PrivateWidget5 : public ConfigMenuPanel {
    Q_OBJECT
public:
    explicit Q91_PrivateWidget5(QWidget* parent = nullptr, const QString& name = {})
        : ConfigMenuPanel({presetMenu(540)}, name, parent) {}
};
