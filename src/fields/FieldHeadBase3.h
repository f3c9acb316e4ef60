#pragma once

#include "WorkspaceBar.h"

/// The head bar of an interface that has no battery.
class FieldHeadBase3 : public WorkspaceBar {
    Q_OBJECT

public:
    explicit FieldHeadBase3(QWidget* parent = nullptr) : WorkspaceBar(Shows::AllButBattery, parent) {}
};
