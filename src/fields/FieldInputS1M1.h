#pragma once

#include "FieldInputBase1.h"
#include "FieldLayer.h"
#include "SoloCounter.h"

/// A page's field of inputs, which also keeps the count of their solos.
class FieldInputS1M1 : public FieldLayer<FieldInputBase1> {
    Q_OBJECT

public:
    explicit FieldInputS1M1(QWidget* parent = nullptr, const QString& name = {});

    FieldInputS1M1& modifyWidgetList(const Strips& strips) override;
    void loadSettings() override;

private:
    void writeDefaults() override;
    void showLanguage(const QString& language) override { translateTitle({"Input", "输入"}, language); }
    void echoSoloCount();

    SoloCounter mSolos;
};
