/*
 * Keeps a two-level menu behind a tool button and remembers the text of the chosen entry. Entries
 * are found by their text alone, both at the top level and inside the groups. A user's choice and
 * a choice set by code both store the text and pass it to showChoice(), but only the user's is
 * emitted. New texts, fonts and colours ask for a layout pass, and a resize styles the button
 * anew.
 */
#include "MenuButton.h"

#include "FontFitting.h"
#include "GlobalFont.h"
#include "LayoutPass.h"
#include "Styling.h"

#include <QTimer>

#include <algorithm>

void keepHoveredWhileOpen(QWidget* button, QMenu* menu) {
    // Opening the menu sends the button a leave event, so the mark has to come after it.
    QObject::connect(menu, &QMenu::aboutToShow, button, [button, menu] {
        // By the time this runs the menu may have closed again, so its visibility is asked for
        // instead of assumed. With the button as context, the call is dropped if the button is
        // gone.
        QTimer::singleShot(0, button, [button, menu] {
            button->setAttribute(Qt::WA_UnderMouse, menu->isVisible());
            button->update();
        });
    });
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] { button->setAttribute(Qt::WA_UnderMouse, false); });
}

MenuButton::MenuButton(QWidget* parent) : QWidget(parent) {
    mButton.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mButton.setPopupMode(QToolButton::InstantPopup);
    mButton.setMenu(&mMenu);
    keepHoveredWhileOpen(&mButton, &mMenu);
    connect(&mMenu, &QMenu::aboutToShow, this, &MenuButton::styleMenu);
    connect(&mMenu, &QMenu::triggered, this, &MenuButton::in_mMenu_triggered);
}

MenuButton& MenuButton::addMenu(const QString& name) {
    if (!entryNamed(name)) {
        mMenu.addMenu(name);
        considerForLongest(name);
    }
    return *this;
}

MenuButton& MenuButton::addAction(const QString& menu, const QString& text) {
    // A group has to be added before its entries: without one of that name the text is dropped,
    // and does not count towards the longest either.
    if (const QAction* group = entryNamed(menu); group && group->menu()) {
        group->menu()->addAction(text);
        considerForLongest(text);
    }
    return *this;
}

// The same text in two groups cannot be told apart here, as only the text is compared and stored.
MenuButton& MenuButton::setActionTriggered(const QString& text) {
    for (const QMenu* group : groups()) {
        for (const QAction* action : group->actions()) {
            if (action->text() == text) {
                mShownAction = text;
                showChoice(text);
            }
        }
    }
    return *this;
}

MenuButton& MenuButton::showNoAction() {
    mShownAction.clear();
    showChoice({});
    return *this;
}

QStringList MenuButton::actionTexts() const {
    QStringList texts;
    for (const QMenu* group : groups()) {
        for (const QAction* action : group->actions())
            texts.append(action->text());
    }
    return texts;
}

MenuButton& MenuButton::setColor(const QColor& color) {
    mColor = color;
    requestLayoutPass(this);
    return *this;
}

MenuButton& MenuButton::setFont(const QFont& font) {
    mFont = font;
    requestLayoutPass(this);
    return *this;
}

void MenuButton::resizeEvent(QResizeEvent* /*event*/) {
    mButton.setGeometry(rect());
    styleButton();
}

// Names of groups count as well as entries, since one font serves them all. The longest text is
// only ever replaced by a longer one.
void MenuButton::considerForLongest(const QString& text) {
    mLongestText = GlobalFont::getLongerInPointSize(mLongestText, text);
    requestLayoutPass(this);
}

QFont MenuButton::fontFitting(int width) const {
    return fontWithinWidth(mFont, mLongestText, QRect(0, 0, width, height()));
}

void MenuButton::applyToMenus(const QString& rules, const QFont& font) {
    Styling::setStyleSheet(&mMenu, "QMenu { background-color: #2e2e2e; color: rgb(216, 216, 216);"
                                   " border: 1px solid rgb(66, 66, 66); }"
                                   "QMenu::item { background-color: transparent; }"
                                   "QMenu::item:selected { background-color: rgb(66, 66, 66); }" +
                                       rules);
    // The style sheet reaches the groups as children of the menu, but a pop-up is a window and
    // does not inherit its parent's font, so each group is given it directly.
    Styling::setFont(&mMenu, font);
    for (QMenu* group : groups())
        Styling::setFont(group, font);
}

// The top menu also reports entries triggered in its groups, so one connection covers them all.
// The text is stored before the signal, so a receiver that asks shownAction() gets the new choice.
void MenuButton::in_mMenu_triggered(QAction* action) {
    mShownAction = action->text();
    showChoice(action->text());
    emit actionChanged(action->text());
}

QAction* MenuButton::entryNamed(const QString& name) const {
    const QList<QAction*> entries = mMenu.actions();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&name](const QAction* entry) { return entry->text() == name; });
    return found == entries.end() ? nullptr : *found;
}

// QMenu::addMenu() makes the new menu a child of the one it is called on, so the direct children
// are the groups.
QList<QMenu*> MenuButton::groups() const {
    return mMenu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
}
