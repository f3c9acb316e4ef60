/*
 * Drives a button that steps through the checked rows of a menu on a click and opens that menu on
 * a right click, so the rows can be checked or unchecked. mEntries runs parallel to the check
 * boxes of the base class, and mSelectedState holds the same choice as a bit mask. Rows have to be
 * added before setSelectedState, which checks only those that exist. The current row is counted
 * from 1, and the owner learns of steps and of new masks through two signals.
 */
#include "J35_PrivateWidget3_1.h"

#include "MacMenuStyle.h"
#include "Styling.h"

#include <QCheckBox>
#include <QLayout>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Row 3 gives 8. The remainder keeps the shift below 32, since shifting by the full width is
// undefined.
int bitOf(qsizetype row) {
    return int(1U << (row % 32));
}

} // namespace

J35_PrivateWidget3_1::J35_PrivateWidget3_1(QWidget* parent) : ToolButtonS1M3(parent), mRowSize(2 * width(), height()) {
    // Without a menu attached, a left click reaches in_mToolButton_clicked instead of opening the
    // menu.
    mButton.setMenu(nullptr);
    mButton.setFocusPolicy(Qt::NoFocus);
    mMenu.setStyle(new MacMenuStyle(this));
    connect(&mButton, &QToolButton::clicked, this, &J35_PrivateWidget3_1::in_mToolButton_clicked);
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::setFont(const QFont& font) {
    // Only the family and style are taken over; the size stays with resizeMenu. pointSize() is -1
    // for a font sized in pixels, hence the lower bound.
    mMenuFont = Styling::withPointSize(font, std::max(mMenuFont.pointSize(), 1));
    return *this;
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::resizeMenu(int pointSize, QSize rowSize) {
    mMenuFont.setPointSize(std::max(pointSize, 1));
    mRowSize = rowSize;
    return *this;
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::setIcon(const QString& path) {
    ToolButtonS1M3::setIcon(path);
    return *this;
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::setLanguage(const QString& language) {
    ToolButtonS1M3::setLanguage(language);
    return *this;
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::addAction(const QString& name, const TextsByLanguage& texts) {
    ToolButtonS1M3::addAction(name, texts);
    // The new row's box has the index that mEntries.size() gives before the append, so the order
    // here matters.
    const QCheckBox* box = checkBox(mEntries.size());
    box->parentWidget()->layout()->setContentsMargins(6, 0, 6, 0);
    // clicked, unlike toggled, is not emitted by setChecked, so setSelectedState does not report
    // back to the owner.
    connect(box, &QCheckBox::clicked, this, [this, name](bool checked) { handleRowClicked(name, checked); });
    mEntries.append({name});
    return *this;
}

// A mask of 0b0011110 checks rows 1 to 4, which are configurations 2 to 5, and clears row 0.
J35_PrivateWidget3_1& J35_PrivateWidget3_1::setSelectedState(int mask) {
    mSelectedState = mask;
    for (qsizetype row = 0; row < mEntries.size(); ++row) {
        mEntries[row].checked = (mask & bitOf(row)) != 0;
        checkBox(row)->setChecked(mEntries[row].checked);
    }
    return *this;
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::setCurrentIndex(int index) {
    mCurrent = std::max(index, 0);
    return *this;
}

J35_PrivateWidget3_1& J35_PrivateWidget3_1::setActionTriggered(const QString& name) {
    if (const qsizetype row = rowNamed(name); row >= 0) {
        checkBox(row)->toggle();
        mEntries[row].checked = checkBox(row)->isChecked();
    }
    return *this;
}

void J35_PrivateWidget3_1::styleMenu() {
    const QString rules =
        QStringLiteral("QMenu::indicator { image: none; width: 0px; }"
                       "QCheckBox { background-color: transparent; color: rgb(161, 161, 161); padding: %2px %1px; }"
                       "QCheckBox::indicator { width: %3px; height: %3px; margin-left: 0px; margin-right: 0px; }"
                       "QCheckBox::indicator:unchecked { image: url(:/Icon/BtnCheckOff.png); }"
                       "QCheckBox::indicator:checked { image: url(:/Icon/BtnCheckOn.png); }");
    // The vertical padding is a sixth of the height but at least 4: a height of 30 gives 5, one of
    // 18 gives 4.
    applyToMenus(rules.arg(rowPadding()).arg(std::max(4, height() / 6)).arg(height()), mMenuFont);
    mMenu.setMinimumWidth(mRowSize.width());
    for (qsizetype row = 0; row < mEntries.size(); ++row) {
        checkBox(row)->parentWidget()->setMinimumSize(mRowSize);
        Styling::setFont(checkBox(row), mMenuFont);
    }
    remeasureRows(mMenuFont);
}

void J35_PrivateWidget3_1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        mMenu.popup(mapToGlobal(rect().bottomLeft()));
    else
        event->ignore();
}

void J35_PrivateWidget3_1::in_mToolButton_clicked() {
    if (mSelectedState == 0)
        return;
    const int count = int(mEntries.size());
    for (int step = 0; step < count && mCurrent <= count; ++step) {
        // As mCurrent counts from 1, it is also the zero-based index of the next row. With five
        // rows, 1 to 4 checked, and mCurrent at 5, row 0 is skipped and row 1 makes it 2.
        if (const int row = (mCurrent + step) % count; mEntries[row].checked) {
            mCurrent = row + 1;
            break;
        }
    }
    emit currentTypeChanged(mCurrent);
}

void J35_PrivateWidget3_1::handleRowClicked(const QString& name, bool checked) {
    const qsizetype row = rowNamed(name);
    mEntries[row].checked = checked;
    // Unchecking row 2 in a mask of 30 clears 4 and reports 26.
    mSelectedState = checked ? mSelectedState | bitOf(row) : mSelectedState & ~bitOf(row);
    emit selectTypeChanged(mSelectedState);
}

qsizetype J35_PrivateWidget3_1::rowNamed(const QString& name) const {
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&name](const Entry& entry) { return entry.name == name; });
    return found == mEntries.end() ? -1 : found - mEntries.begin();
}
