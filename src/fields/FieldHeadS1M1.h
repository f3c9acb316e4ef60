#pragma once

#include "FieldHeadBase1.h"
#include "WorkspaceHead.h"

/// The head of the Q91's Mobile, Live and Pro pages.
class FieldHeadS1M1 : public WorkspaceHead<FieldHeadBase1> {
    Q_OBJECT

public:
    explicit FieldHeadS1M1(QWidget* parent = nullptr, const QString& name = {}) : WorkspaceHead(parent, name) {}
};
