#pragma once

#include "FieldLayer.h"
#include "FieldOriginBase1.h"

/// The Easy page's upper and lower field, which have no title.
class FieldOriginS1M1 : public FieldLayer<FieldOriginBase1> {
    Q_OBJECT

public:
    explicit FieldOriginS1M1(QWidget* parent = nullptr, const QString& name = {}) : FieldLayer(parent, name) {}
};
