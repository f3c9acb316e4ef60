#pragma once

#include <QPointer>
#include <QTreeWidget>

class ComboBoxS1M3;
class QPushButton;

/// A tree for settings pages, whose rows carry a control at their right end. Texts, sizes and looks are the owner's.
class CustomTreeWidget : public QTreeWidget {
public:
    /// Where a row keeps its control, as a QPointer<QWidget>: the control goes with the cell's widget when that is
    /// removed or replaced.
    static constexpr int controlRole = Qt::UserRole;

    explicit CustomTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}

    /// Appends a blank row that cannot be selected; without a parent, at the top level.
    QTreeWidgetItem* getItem(QTreeWidgetItem* parent, const QString& iconPath, int column);

    // These give a row its control.
    QPushButton* setItemWidgetIndicator(QTreeWidgetItem* row, int column);
    ComboBoxS1M3* setItemWidgetComboBox(QTreeWidgetItem* row, int column, int count);
    QPushButton* setItemWidgetSwitchButton(QTreeWidgetItem* row, int column);

    /// A group, which its indicator opens and closes.
    QTreeWidgetItem* addTopLevelItem(const QString& iconPath, int column, bool indicatorVisible);
    /// What this indicator does is up to the caller.
    QTreeWidgetItem* addIndicatorItem(QTreeWidgetItem* parent, const QString& iconPath, int column,
                                      bool indicatorVisible);
    /// With `count` blank entries.
    QTreeWidgetItem* addComboBoxItem(QTreeWidgetItem* parent, const QString& iconPath, int column, int count);
    QTreeWidgetItem* addSwitchButtonItem(QTreeWidgetItem* parent, const QString& iconPath, int column);

    /// Null when the row has no control of that class, or no longer has it.
    template <typename Control>
    static Control* controlOf(const QTreeWidgetItem* row, int column) {
        return qobject_cast<Control*>(row->data(column, controlRole).value<QPointer<QWidget>>().data());
    }

private:
    void host(QTreeWidgetItem* row, int column, QWidget* control, int spaceStretch = 0, int controlStretch = 0);
};
