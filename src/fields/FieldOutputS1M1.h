/*
 * Joins the layer template to the titled output row and supplies that row's title in English or
 * Chinese.
 */
#pragma once

#include "FieldLayer.h"
#include "FieldOutputBase1.h"

/// A page's field of outputs.
class FieldOutputS1M1 : public FieldLayer<FieldOutputBase1> {
    Q_OBJECT

public:
    explicit FieldOutputS1M1(QWidget* parent = nullptr, const QString& name = {}) : FieldLayer(parent, name) {}

private:
    void showLanguage(const QString& language) override { translateTitle({"Output", "输出"}, language); }
};
