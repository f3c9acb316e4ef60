/*
 * Fixes the choice of contents to Shows::Everything and leaves the rest to WorkspaceBar.
 */
#pragma once

#include "WorkspaceBar.h"

/// The full head bar.
class FieldHeadBase1 : public WorkspaceBar {
    Q_OBJECT

public:
    explicit FieldHeadBase1(QWidget* parent = nullptr) : WorkspaceBar(Shows::Everything, parent) {}
};
