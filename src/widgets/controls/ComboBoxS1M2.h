#pragma once

#include "HeadComboBox.h"
#include "MacComboBoxStyle.h"

#include <QStringList>

/// The head bar's sample-rate and buffer-size choice. Once it has a default, it reports each change as "ItemChanged".
class ComboBoxS1M2 : public HeadComboBox {
    Q_OBJECT
public:
    explicit ComboBoxS1M2(QWidget* parent = nullptr);
    ~ComboBoxS1M2() override;

    /// Replaces the items. The box is silent until it has a default again.
    ComboBoxS1M2& modifyItemList(const QStringList& items);
    ComboBoxS1M2& modifyItemList(const QStringList& items, const QString& defaultItem);
    /// Selects an item silently, unless the list has had its default.
    ComboBoxS1M2& setDefaultItem(const QString& item);
    /// Selects no item silently, for a value that none of them holds, and reports the next change.
    ComboBoxS1M2& selectNone();

private:
    void in_mComboBox_currentTextChanged(const QString& text);

    MacComboBoxStyle mStyle;
    bool mDefaultItemSet = false;
};
