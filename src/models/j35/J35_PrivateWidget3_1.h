#pragma once

#include "ToolButtonS1M3.h"

#include <QList>

/// The output-type button: a click steps on to the next enabled entry, and a right click opens the menu in which
/// entries are enabled.
class J35_PrivateWidget3_1 : public ToolButtonS1M3 {
    Q_OBJECT

public:
    explicit J35_PrivateWidget3_1(QWidget* parent = nullptr);

    /// Family and weight; the size is resizeMenu()'s to choose.
    J35_PrivateWidget3_1& setFont(const QFont& font);
    J35_PrivateWidget3_1& resizeMenu(int pointSize, QSize rowSize);
    J35_PrivateWidget3_1& setIcon(const QString& path);
    J35_PrivateWidget3_1& setLanguage(const QString& language);

    /// Appends an entry that is not enabled, whatever the mask says.
    J35_PrivateWidget3_1& addAction(const QString& name, const TextsByLanguage& texts);

    // Silent.
    /// Bit j of the mask enables entry j.
    J35_PrivateWidget3_1& setSelectedState(int mask);
    /// Counted from 1; 0 leaves no entry current.
    J35_PrivateWidget3_1& setCurrentIndex(int index);
    /// Toggles the first entry of that name and leaves the mask alone.
    J35_PrivateWidget3_1& setActionTriggered(const QString& name);

signals:
    void selectTypeChanged(int selectedState);
    /// Counted from 1. It follows every click unless the mask is 0, also when the entry stays the same.
    void currentTypeChanged(int index);

protected:
    void styleMenu() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Entry {
        QString name;
        bool checked = false;
    };

    void in_mToolButton_clicked();
    void handleRowClicked(const QString& name, bool checked);
    /// -1 when there is no entry of that name.
    qsizetype rowNamed(const QString& name) const;

    QList<Entry> mEntries;
    QFont mMenuFont;
    QSize mRowSize;
    int mSelectedState = 0;
    /// Counted from 1.
    int mCurrent = 1;
};
