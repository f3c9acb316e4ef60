/*
 * One flag, mDefaultItemSet, parts the program's own selections from those to report.
 * modifyItemList() lowers it, and setDefaultItem() or selectNone() raises it again.
 */
#include "ComboBoxS1M2.h"

ComboBoxS1M2::ComboBoxS1M2(QWidget* parent) : HeadComboBox({}, parent) {
    setStyle(&mStyle);
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxS1M2::in_mComboBox_currentTextChanged);
}

ComboBoxS1M2::~ComboBoxS1M2() {
    // The pop-up outlives the members and still asks its style.
    setStyle(nullptr);
}

ComboBoxS1M2& ComboBoxS1M2::modifyItemList(const QStringList& items) {
    // Lowered before clear() and addItems(), since both can change the current text.
    mDefaultItemSet = false;
    clear();
    addItems(items);
    return *this;
}

ComboBoxS1M2& ComboBoxS1M2::modifyItemList(const QStringList& items, const QString& defaultItem) {
    return modifyItemList(items).setDefaultItem(defaultItem);
}

ComboBoxS1M2& ComboBoxS1M2::setDefaultItem(const QString& item) {
    if (const int row = findText(item); row >= 0 && !mDefaultItemSet) {
        setCurrentIndex(row);
        // Raised after the selection, which therefore stays silent. An item that is not found
        // leaves the box silent.
        mDefaultItemSet = true;
    }
    return *this;
}

ComboBoxS1M2& ComboBoxS1M2::selectNone() {
    mDefaultItemSet = false;
    setCurrentIndex(-1);
    // Raised although nothing is selected, so a later setDefaultItem() does nothing until the list
    // is replaced.
    mDefaultItemSet = true;
    return *this;
}

void ComboBoxS1M2::in_mComboBox_currentTextChanged(const QString& text) {
    if (mDefaultItemSet)
        report("ItemChanged", text);
}
