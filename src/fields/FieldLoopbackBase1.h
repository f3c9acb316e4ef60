#pragma once

#include "LoopbackBase.h"
#include "TitledField.h"

/// A titled row of loopback strips.
class FieldLoopbackBase1 : public FieldOf<LoopbackBase, TitledField> {
    Q_OBJECT

public:
    explicit FieldLoopbackBase1(QWidget* parent = nullptr) : FieldOf(parent) {}
};
