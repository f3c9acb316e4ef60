#pragma once

#include "MenuButton.h"

#include <QList>

class QCheckBox;

/// An image button over a menu of check boxes, which opens flush with the button's right edge.
class ToolButtonS1M3 : public MenuButton {
    Q_OBJECT
public:
    explicit ToolButtonS1M3(QWidget* parent = nullptr);

    using MenuButton::addAction;
    /// Adds a check box, which shows its key until a language is set.
    ToolButtonS1M3& addAction(const QString& key, const TextsByLanguage& texts);
    ToolButtonS1M3& setLanguage(const QString& language);
    ToolButtonS1M3& setIcon(const QString& path);

    /// Where a menu goes: under the button, else over it, else at the foot of the screen. All in global coordinates.
    static QPoint menuPosition(const QRect& button, QSize menu, const QRect& screen);

protected:
    void styleButton() override;
    void styleMenu() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The check box of a row, counted from 0. Its parent is the row.
    QCheckBox* checkBox(qsizetype row) const { return mRows.at(row).checkBox; }
    void remeasureRows(const QFont& font);

private:
    struct Row {
        QCheckBox* checkBox;
        TextsByLanguage texts;
    };

    QString mIcon;
    QList<Row> mRows;
};
