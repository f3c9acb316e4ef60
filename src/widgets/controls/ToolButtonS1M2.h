#pragma once

#include "MenuButton.h"

#include <QIcon>
#include <QMenu>
#include <QToolButton>

/// The head bar's workspace menu: an icon with a small arrow, which reports the key of the chosen action.
class ToolButtonS1M2 : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButtonS1M2(QWidget* parent = nullptr);

    ToolButtonS1M2& addAction(const QString& key, const TextsByLanguage& texts);
    ToolButtonS1M2& addSeparator();
    ToolButtonS1M2& setLanguage(const QString& language);

    ToolButtonS1M2& setArrowIcon(const QString& path);
    /// How icon and arrow share the width.
    ToolButtonS1M2& setIconIndicatorWidthRatio(double icon, double indicator);
    /// The font of the menu; the button shows no text.
    ToolButtonS1M2& setFont(const QFont& font);
    ToolButtonS1M2& setMenuBackground(const QColor& color) { return recolor(mMenuBackground, color); }
    ToolButtonS1M2& setMenuColor(const QColor& color) { return recolor(mMenuColor, color); }
    ToolButtonS1M2& setMenuItemHoverBg(const QColor& color) { return recolor(mMenuItemHoverBg, color); }
    ToolButtonS1M2& setMenuSeparatorBg(const QColor& color) { return recolor(mMenuSeparatorBg, color); }

signals:
    void actionChanged(const QString& actionName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ToolButtonS1M2& recolor(QColor& field, const QColor& color);
    void styleMenu();
    int shareOfWidth(double ratio) const;

    QMenu mMenu;
    QString mLanguage = "English";
    QHash<QAction*, TextsByLanguage> mActionTexts;
    double mIconRatio = 3;
    double mIndicatorRatio = 1;
    QIcon mArrowIcon;
    QColor mMenuBackground{45, 45, 45};
    QColor mMenuColor{166, 166, 166};
    QColor mMenuItemHoverBg{66, 66, 66};
    QColor mMenuSeparatorBg{62, 62, 62};
};
