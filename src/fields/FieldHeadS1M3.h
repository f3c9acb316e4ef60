#pragma once

#include "FieldHeadBase3.h"
#include "WorkspaceHead.h"

/// The head of the J35's Pro page.
class FieldHeadS1M3 : public WorkspaceHead<FieldHeadBase3> {
    Q_OBJECT

public:
    explicit FieldHeadS1M3(QWidget* parent = nullptr, const QString& name = {}) : WorkspaceHead(parent, name) {}
};
