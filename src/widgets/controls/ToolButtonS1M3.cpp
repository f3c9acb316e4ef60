/*
 * Fills a menu with rows that each hold a check box, and sizes rows and font to the longest text.
 * Adding a row or changing the language updates that text, and styleMenu() then derives the row
 * width from it. An event filter on the menu moves it to its place whenever it is shown, so the
 * position follows the button and its screen.
 */
#include "ToolButtonS1M3.h"

#include "LayoutPass.h"
#include "Styling.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QWidgetAction>

#include <algorithm>

ToolButtonS1M3::ToolButtonS1M3(QWidget* parent) : MenuButton(parent) {
    mMenu.installEventFilter(this);
}

ToolButtonS1M3& ToolButtonS1M3::addAction(const QString& key, const TextsByLanguage& texts) {
    auto* checkBox = new QCheckBox(key);
    checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The check box sits in a row widget of its own, whose minimum height styleMenu() sets through
    // parentWidget().
    auto* row = new QWidget;
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 0, 0, 6);
    layout->addWidget(checkBox);

    auto* action = new QWidgetAction(this);
    // The action takes ownership of the row, and with it the check box; the button owns the
    // action. The pointers in mRows therefore own nothing.
    action->setDefaultWidget(row);
    mMenu.addAction(action);

    mRows.append({checkBox, texts});
    considerForLongest(key);
    return *this;
}

ToolButtonS1M3& ToolButtonS1M3::setLanguage(const QString& language) {
    // Starts afresh, or a longer text of the former language would keep the rows wide. A row that
    // lacks the language keeps its present text.
    mLongestText.clear();
    for (const Row& row : std::as_const(mRows)) {
        if (row.texts.contains(language)) {
            row.checkBox->setText(row.texts.value(language));
            considerForLongest(row.checkBox->text());
        }
    }
    return *this;
}

ToolButtonS1M3& ToolButtonS1M3::setIcon(const QString& path) {
    mIcon = path;
    // The path reaches the button only through the sheet that styleButton() builds, so a repaint
    // alone would not show it.
    requestLayoutPass(this);
    return *this;
}

// A button at (100, 50) of 40 x 20 has its corner at (140, 70), so a menu 120 wide opens at x =
// 20, y = 70. Where a menu is wider than the screen, the left edge wins.
QPoint ToolButtonS1M3::menuPosition(const QRect& button, QSize menu, const QRect& screen) {
    // QRect::bottomRight() is the last pixel inside, so one more each way gives the point just
    // outside the button.
    const QPoint corner = button.bottomRight() + QPoint(1, 1);
    const int x = std::max(std::min(corner.x(), screen.right()) - menu.width(), screen.left());
    if (corner.y() + menu.height() <= screen.bottom())
        return {x, corner.y()};
    const int above = button.top() - menu.height();
    return {x, above >= screen.top() ? above : screen.bottom() - menu.height()};
}

void ToolButtonS1M3::styleButton() {
    const QString sheet =
        QStringLiteral("QToolButton { background-color: transparent; image: url(%1); border: none; color: %2; }"
                       "QToolButton::menu-indicator { image: none; width: 0px; }");
    Styling::setStyleSheet(&mButton, sheet.arg(mIcon, mColor.name()));
}

// Measures the longest text in a font fitted to the button, widens the row for it, then fits the
// final font to that row. With width 100, height 20, padding 5 and a text of 60, the row is
// max(88, 40 + 60 + 20) = 120 wide, and the font is fitted to 120 - 20 - 10 = 90, which leaves out
// the indicator and the padding.
void ToolButtonS1M3::styleMenu() {
    const int padding = rowPadding();
    const int textWidth = QFontMetrics(fontFitting(width())).horizontalAdvance(mLongestText);
    const int rowWidth = std::max(width() - 2 * padding - 2, 2 * height() + textWidth + 4 * padding);
    const QFont font = fontFitting(rowWidth - height() - 2 * padding);

    const QString rules =
        QStringLiteral("QMenu::indicator { image: none; width: 0px; }"
                       "QMenu::item { width: %1px; height: %2px; margin: 0px; padding: %3px; }"
                       "QCheckBox { background-color: transparent; color: rgb(216, 216, 216); padding: %4px %3px; }"
                       "QCheckBox::indicator { width: %5px; height: %5px; margin-left: 0px; margin-right: 0px; }"
                       "QCheckBox::indicator:unchecked { image: url(:/Icon/BtnCheckOff.png); }"
                       "QCheckBox::indicator:checked { image: url(:/Icon/BtnCheckOn.png); }");
    applyToMenus(rules.arg(rowWidth).arg(2 * height()).arg(padding).arg(std::max(4, height() / 6)).arg(height()), font);
    mMenu.setMinimumWidth(padding + rowWidth);
    for (const Row& row : std::as_const(mRows)) {
        row.checkBox->parentWidget()->setMinimumHeight(int(height() * 1.7));
        Styling::setFont(row.checkBox, font);
    }
    // Comes last, so that the rows are measured with the heights and fonts just set.
    remeasureRows(font);
}

void ToolButtonS1M3::remeasureRows(const QFont& font) {
    // A menu measures its rows again only when it is told that one has changed.
    for (QAction* action : mMenu.actions())
        action->setFont(font);
}

bool ToolButtonS1M3::eventFilter(QObject* watched, QEvent* event) {
    // By the time of the show event QMenu has chosen a position of its own, which this move
    // overrides.
    if (event->type() == QEvent::Show) {
        const QRect button(mapToGlobal(QPoint()), size());
        const QScreen* screen = QGuiApplication::screenAt(button.bottomRight() + QPoint(1, 1));
        // screenAt() returns null for a point on no screen, as when the button touches the edge of
        // the desktop.
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        mMenu.move(menuPosition(button, mMenu.size(), screen->availableGeometry()));
    }
    return MenuButton::eventFilter(watched, event);
}
