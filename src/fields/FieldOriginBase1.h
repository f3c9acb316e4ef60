#pragma once

#include "OriginBase.h"
#include "RowField.h"

/// A row of origin strips without a title.
class FieldOriginBase1 : public FieldOf<OriginBase, RowField> {
    Q_OBJECT

public:
    explicit FieldOriginBase1(QWidget* parent = nullptr) : FieldOf(parent) {}
};
