/*
 * Paints an icon and a small arrow itself and opens a menu whose actions report their keys. Texts
 * stay stored by action, so that a language change can relabel them. The menu's colours are only
 * fields until styleMenu() turns them into a sheet, which happens each time the menu is about to
 * show. The two ratios settle both the icon's size and the arrow's.
 */
#include "ToolButtonS1M2.h"

#include "LayoutPass.h"
#include "Styling.h"

#include <QPainter>

ToolButtonS1M2::ToolButtonS1M2(QWidget* parent) : QToolButton(parent) {
    setPopupMode(InstantPopup);
    setMenu(&mMenu);
    keepHoveredWhileOpen(this, &mMenu);
    connect(&mMenu, &QMenu::aboutToShow, this, &ToolButtonS1M2::styleMenu);
}

ToolButtonS1M2& ToolButtonS1M2::addAction(const QString& key, const TextsByLanguage& texts) {
    QAction* action = mMenu.addAction(texts.value(mLanguage));
    action->setObjectName(key);
    mActionTexts.insert(action, texts);
    // The key is captured by value, so the signal carries it whatever language the action shows.
    connect(action, &QAction::triggered, this, [this, key] { emit actionChanged(key); });
    // paintEvent() draws the arrow only over a menu with actions, so the first one has to bring a
    // repaint.
    update();
    return *this;
}

ToolButtonS1M2& ToolButtonS1M2::addSeparator() {
    mMenu.addSeparator();
    update();
    return *this;
}

ToolButtonS1M2& ToolButtonS1M2::setLanguage(const QString& language) {
    mLanguage = language;
    // Separators are among these actions but have no entry in the hash, so they get the default,
    // an empty text.
    for (QAction* action : mMenu.actions())
        action->setText(mActionTexts.value(action).value(language));
    return *this;
}

ToolButtonS1M2& ToolButtonS1M2::setArrowIcon(const QString& path) {
    mArrowIcon = QIcon(path);
    update();
    return *this;
}

ToolButtonS1M2& ToolButtonS1M2::setIconIndicatorWidthRatio(double icon, double indicator) {
    mIconRatio = icon;
    mIndicatorRatio = indicator;
    // The icon size is set only in resizeEvent(), so a mere repaint would keep the old one.
    requestLayoutPass(this);
    return *this;
}

ToolButtonS1M2& ToolButtonS1M2::setFont(const QFont& font) {
    Styling::setFont(&mMenu, font);
    return *this;
}

// Replaces the stock painting, so no frame, text or menu indicator of QToolButton appears. The
// icon sits at the top left, the arrow one pixel off the bottom right corner.
void ToolButtonS1M2::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(0, 0, icon().pixmap(iconSize(), devicePixelRatio(), mode));
    if (mMenu.actions().isEmpty())
        return;
    const int side = shareOfWidth(mIndicatorRatio);
    painter.drawPixmap(width() - 1 - side, height() - 1 - side,
                       mArrowIcon.pixmap(QSize(side, side), devicePixelRatio(), mode));
}

void ToolButtonS1M2::resizeEvent(QResizeEvent* /*event*/) {
    const int side = shareOfWidth(mIconRatio);
    setIconSize({side, side});
}

// A closed menu needs no restyling here, since aboutToShow does it before the new colour can be
// seen.
ToolButtonS1M2& ToolButtonS1M2::recolor(QColor& field, const QColor& color) {
    field = color;
    if (mMenu.isVisible())
        styleMenu();
    return *this;
}

void ToolButtonS1M2::styleMenu() {
    const QString sheet =
        QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid rgb(130, 135, 144); border-radius: 3px; }"
                       "QMenu::item { padding: 5px 10px 5px 10px; }"
                       "QMenu::item:selected { background: %3; }"
                       "QMenu::separator { height: 2px; background: %4; margin: 0px 5px 0px 5px; }");
    Styling::setStyleSheet(
        &mMenu, sheet.arg(mMenuBackground.name(), mMenuColor.name(), mMenuItemHoverBg.name(), mMenuSeparatorBg.name()));
}

// At width 40 and a ratio of 3 to 1 the icon gets 30 and the arrow 10. Ratios that add up to 0
// give 0 instead of a division by zero.
int ToolButtonS1M2::shareOfWidth(double ratio) const {
    const double total = mIconRatio + mIndicatorRatio;
    return total > 0 ? int(width() * ratio / total) : 0;
}
