#pragma once

#include "OutputBase.h"
#include "TitledField.h"

/// A titled row of output strips.
class FieldOutputBase1 : public FieldOf<OutputBase, TitledField> {
    Q_OBJECT

public:
    explicit FieldOutputBase1(QWidget* parent = nullptr) : FieldOf(parent) {}
};
