#pragma once

#include "FieldLayer.h"
#include "FieldOriginBase3.h"

#include <QHash>

/// The Mobile page's fields of inputs and of outputs, which are given their titles by the window.
class FieldOriginS1M2 : public FieldLayer<FieldOriginBase3> {
    Q_OBJECT

public:
    /// For each value of the setting "Language", texts by key. The title is the text under "FieldTitle".
    using LanguageTable = QHash<QString, QHash<QString, QString>>;

    explicit FieldOriginS1M2(QWidget* parent = nullptr, const QString& name = {}) : FieldLayer(parent, name) {}

    /// The title changes only when the language is next announced.
    FieldOriginS1M2& registerLanguage(const LanguageTable& table) {
        mLanguages = table;
        return *this;
    }

private:
    void showLanguage(const QString& language) override {
        setFieldTitle(mLanguages.value(language).value(QStringLiteral("FieldTitle")));
    }

    LanguageTable mLanguages;
};
