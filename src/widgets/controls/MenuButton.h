#pragma once

#include <QHash>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

/// One text under the name of each language.
using TextsByLanguage = QHash<QString, QString>;

/// Keeps the button's hover look for as long as the menu is open.
void keepHoveredWhileOpen(QWidget* button, QMenu* menu);

/// A widget covered by a tool button that opens a menu of named groups. A member of the family says how button and
/// menu look; the menu is styled only when it opens.
class MenuButton : public QWidget {
    Q_OBJECT
public:
    /// Adds a group, unless there is an entry of that name.
    MenuButton& addMenu(const QString& name);
    /// Adds an entry to a group, if there is one of that name.
    MenuButton& addAction(const QString& menu, const QString& text);
    /// Shows an entry as the chosen one, silently. A text that no group has changes nothing.
    MenuButton& setActionTriggered(const QString& text);
    /// The texts of every group's entries.
    QStringList actionTexts() const;
    /// Shows that no entry is known to be the chosen one, silently, until one is chosen or shown.
    MenuButton& showNoAction();
    /// The entry shown as the chosen one; empty before the first, and while none is known.
    QString shownAction() const { return mShownAction; }
    MenuButton& setColor(const QColor& color);
    MenuButton& setFont(const QFont& font);

signals:
    void actionChanged(const QString& actionName);

protected:
    explicit MenuButton(QWidget* parent);

    virtual void styleButton() = 0;
    virtual void styleMenu() = 0;
    virtual void showChoice(const QString& /*text*/) {}

    void resizeEvent(QResizeEvent* event) override;

    void considerForLongest(const QString& text);
    /// The font in which the longest text fits that width and the widget's height.
    QFont fontFitting(int width) const;
    /// Gives the menu and its groups the console's colours, the further rules and the font.
    void applyToMenus(const QString& rules, const QFont& font);
    /// The space on either side of a menu row.
    int rowPadding() const { return width() / 10; }

    /// It has no parent, so that the style sheets of the page do not reach it.
    QMenu mMenu;
    QToolButton mButton{this};
    QString mLongestText;
    QColor mColor{216, 216, 216};

private:
    void in_mMenu_triggered(QAction* action);
    QAction* entryNamed(const QString& name) const;
    QList<QMenu*> groups() const;

    QFont mFont;
    QString mShownAction;
};
