#pragma once

#include "ActingHead.h"
#include "FieldHeadBase2.h"

/// The head of the factory pages and of the Easy page.
class FieldHeadS1M2 : public ActingHead<FieldHeadBase2> {
    Q_OBJECT

public:
    explicit FieldHeadS1M2(QWidget* parent = nullptr, const QString& name = {}) : ActingHead(parent, name) {}
};
