#pragma once

#include "EffectBase.h"
#include "TitledField.h"

/// A titled row of effect strips.
class FieldEffectBase1 : public FieldOf<EffectBase, TitledField> {
    Q_OBJECT

public:
    explicit FieldEffectBase1(QWidget* parent = nullptr) : FieldOf(parent) {}
};
