#pragma once

#include "InputBase.h"
#include "TitledField.h"

/// A titled row of input strips.
class FieldInputBase1 : public FieldOf<InputBase, TitledField> {
    Q_OBJECT

public:
    explicit FieldInputBase1(QWidget* parent = nullptr) : FieldOf(parent) {}
};
