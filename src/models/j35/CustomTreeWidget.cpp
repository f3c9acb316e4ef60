/*
 * Builds rows in two steps: getItem appends a blank one, then a setItemWidget method creates its
 * control and has host() place it in the cell. The add methods join both steps and return the row,
 * from which controlOf finds the control again.
 */
#include "CustomTreeWidget.h"

#include "ComboBoxS1M3.h"
#include "SvgButton.h"

#include <QHBoxLayout>

namespace {

// How a row with a combo box shares its width.
constexpr int spaceShare = 40;
// Stretch factors against the empty space before the box: of a cell 490 pixels wide, the box gets
// about 90, unless its minimum size asks for more.
constexpr int comboBoxShare = 9;

} // namespace

QTreeWidgetItem* CustomTreeWidget::getItem(QTreeWidgetItem* parent, const QString& iconPath, int column) {
    // The item's constructor appends it to its parent. The invisible root stands in for a null
    // parent, which makes the row a top-level one.
    auto* row = new QTreeWidgetItem(parent ? parent : invisibleRootItem(), QStringList{QString()});
    row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
    if (!iconPath.isEmpty())
        row->setIcon(column, QIcon(iconPath));
    return row;
}

QPushButton* CustomTreeWidget::setItemWidgetIndicator(QTreeWidgetItem* row, int column) {
    auto* button = new SvgButton(this, ":/Icon/down.svg");
    host(row, column, button);
    return button;
}

ComboBoxS1M3* CustomTreeWidget::setItemWidgetComboBox(QTreeWidgetItem* row, int column, int count) {
    auto* box = new ComboBoxS1M3(this, Qt::AlignRight | Qt::AlignVCenter);
    for (int entry = 0; entry < count; ++entry)
        box->addItem({});
    host(row, column, box, spaceShare, comboBoxShare);
    return box;
}

QPushButton* CustomTreeWidget::setItemWidgetSwitchButton(QTreeWidgetItem* row, int column) {
    auto* button = new QPushButton(this);
    button->setCheckable(true);
    button->setStyleSheet("QPushButton { border: none; image: url(:/Icon/switchOff.svg); }"
                          "QPushButton:checked { image: url(:/Icon/switchOn.svg); }");
    host(row, column, button);
    return button;
}

QTreeWidgetItem* CustomTreeWidget::addTopLevelItem(const QString& iconPath, int column, bool indicatorVisible) {
    QTreeWidgetItem* row = addIndicatorItem(nullptr, iconPath, column, indicatorVisible);
    // The row is all that addIndicatorItem returns, so the button is looked up through controlOf.
    // A hidden indicator receives no clicks.
    connect(controlOf<QPushButton>(row, column), &QPushButton::clicked, this,
            [row] { row->setExpanded(!row->isExpanded()); });
    return row;
}

QTreeWidgetItem* CustomTreeWidget::addIndicatorItem(QTreeWidgetItem* parent, const QString& iconPath, int column,
                                                    bool indicatorVisible) {
    QTreeWidgetItem* row = getItem(parent, iconPath, column);
    setItemWidgetIndicator(row, column)->setVisible(indicatorVisible);
    return row;
}

QTreeWidgetItem* CustomTreeWidget::addComboBoxItem(QTreeWidgetItem* parent, const QString& iconPath, int column,
                                                   int count) {
    QTreeWidgetItem* row = getItem(parent, iconPath, column);
    setItemWidgetComboBox(row, column, count);
    return row;
}

QTreeWidgetItem* CustomTreeWidget::addSwitchButtonItem(QTreeWidgetItem* parent, const QString& iconPath, int column) {
    QTreeWidgetItem* row = getItem(parent, iconPath, column);
    setItemWidgetSwitchButton(row, column);
    return row;
}

/// The container covers the whole cell, and lets the row's icon and text show through.
void CustomTreeWidget::host(QTreeWidgetItem* row, int column, QWidget* control, int spaceStretch, int controlStretch) {
    // The row has to be in the tree by now, since setItemWidget finds the cell through the row's
    // index.
    auto* container = new QWidget(this);
    container->setStyleSheet("background:transparent");
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins({});
    // With both shares at 0, this spacer takes the spare width and so pushes the control to the
    // right end.
    layout->addStretch(spaceStretch);
    // Makes the control a child of the container, so it is deleted along with it.
    layout->addWidget(control, controlStretch);
    setItemWidget(row, column, container);
    // A second control for the same cell replaces both the container and this pointer.
    row->setData(column, controlRole, QVariant::fromValue(QPointer<QWidget>(control)));
}
