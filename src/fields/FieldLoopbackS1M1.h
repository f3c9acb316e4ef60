/*
 * Joins the layer template to the titled loopback row and supplies that row's title in English or
 * Chinese.
 */
#pragma once

#include "FieldLayer.h"
#include "FieldLoopbackBase1.h"

/// A page's field of loopbacks.
class FieldLoopbackS1M1 : public FieldLayer<FieldLoopbackBase1> {
    Q_OBJECT

public:
    explicit FieldLoopbackS1M1(QWidget* parent = nullptr, const QString& name = {}) : FieldLayer(parent, name) {}

private:
    void showLanguage(const QString& language) override { translateTitle({"Loopback", "内录"}, language); }
};
