/*
 * Combines the titled row of effects with FieldLayer's workspace group, and supplies the title in
 * the language on show.
 */
#pragma once

#include "FieldEffectBase1.h"
#include "FieldLayer.h"

/// A page's field of effects.
class FieldEffectS1M1 : public FieldLayer<FieldEffectBase1> {
    Q_OBJECT

public:
    explicit FieldEffectS1M1(QWidget* parent = nullptr, const QString& name = {}) : FieldLayer(parent, name) {}

private:
    void showLanguage(const QString& language) override { translateTitle({"FX", "效果"}, language); }
};
