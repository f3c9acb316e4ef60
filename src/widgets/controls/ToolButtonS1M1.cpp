/*
 * Styles a menu button and its menu from the current size. A new choice sets the text and then
 * restyles the button, because the colour depends on whether a choice is shown. Button and menu
 * share one fitted font.
 */
#include "ToolButtonS1M1.h"

#include "Styling.h"
#include "Theme.h"
#include "ValueControl.h"

// The right padding keeps the text clear of the arrow: at height 24 the arrow is 7, its margin 4
// and the padding 11.
void ToolButtonS1M1::styleButton() {
    const int arrow = int(0.3 * height());
    const int margin = height() / 6;
    const QString sheet = QStringLiteral(
        "QToolButton { color: %1; background-color: #2e2e2e; border: none; border-radius: 3px; padding-right: %3px; }"
        "QToolButton:hover { background-color: rgb(66, 66, 66); }"
        "QToolButton::menu-indicator { image: url(:/Icon/ArrowDown.png); width: %2px; height: %2px; right: %4px;"
        " subcontrol-origin: padding; subcontrol-position: right center; }");
    const QColor colour = shownAction().isEmpty() ? Theme::noValue : mColor;
    Styling::setStyleSheet(&mButton, sheet.arg(colour.name()).arg(arrow).arg(arrow + margin).arg(margin));
    Styling::setFont(&mButton, fittedFont());
}

// For an empty choice text() returns the dash too, not an empty string.
void ToolButtonS1M1::showChoice(const QString& text) {
    mButton.setText(text.isEmpty() ? ValueControl::unknownText.toString() : text);
    styleButton();
}

// The item width leaves out the padding on both sides: at width 100 and padding 5 it is 88, and
// the row 98.
void ToolButtonS1M1::styleMenu() {
    const QString rules = QStringLiteral("QMenu::item { width: %1px; height: %2px; padding: 0px %3px; }"
                                         "QMenu::right-arrow { width: %3px; height: %3px;"
                                         " subcontrol-origin: padding; subcontrol-position: right center; }");
    applyToMenus(rules.arg(width() - 2 * rowPadding() - 2).arg(height()).arg(rowPadding()), fittedFont());
}

QFont ToolButtonS1M1::fittedFont() const {
    return fontFitting(int(width() - 2 - 1.6 * rowPadding()));
}
