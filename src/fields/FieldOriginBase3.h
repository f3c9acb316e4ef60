#pragma once

#include "OriginBase.h"
#include "TitledField.h"

/// A titled row of origin strips.
class FieldOriginBase3 : public FieldOf<OriginBase, TitledField> {
    Q_OBJECT

public:
    explicit FieldOriginBase3(QWidget* parent = nullptr) : FieldOf(parent) {}
};
