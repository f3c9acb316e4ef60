#pragma once

#include "FieldLayer.h"
#include "FieldOriginBase2.h"

/// A column of origin strips that keeps its list of visible strips in the workspace.
class FieldOriginS2M1 : public FieldLayer<FieldOriginBase2> {
    Q_OBJECT

public:
    explicit FieldOriginS2M1(QWidget* parent = nullptr, const QString& name = {}) : FieldLayer(parent, name) {}
};
