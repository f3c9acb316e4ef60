#pragma once

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QWidget>

class QPushButton;

/// A few named buttons that belong together: what image button groups and push-button clusters have in common,
/// and all that a strip needs to know of either.
///
/// A button is a toggle or one of a selection, in which choosing it puts the others out. Names are case-sensitive,
/// and unknown ones are ignored.
class ButtonBlock : public QWidget {
    Q_OBJECT

public:
    /// Switches a toggle on if the state reads as an integer other than 0, or chooses a button of a selection
    /// whatever the state. Asked to emit, a toggle always does, a selection only when the choice changes.
    ButtonBlock& setState(const QString& button, const QString& state, bool emitSignal = false);

    /// "1" or "0". A block that is nothing but one selection gives the name of its choice, whatever the argument.
    QString getState(const QString& button = {}) const;

    /// Shows a state silently.
    ButtonBlock& setOn(const QString& button, bool on) { return setState(button, stateText(on), false); }
    /// Acts as a click that ends in the given state.
    ButtonBlock& setClicked(const QString& button, bool on) { return setState(button, stateText(on), true); }
    bool isOn(const QString& button) const { return isOnAt(mNames.indexOf(button)); }

    const QStringList& buttonNames() const { return mNames; }
    /// The push button of that name, or null.
    QPushButton* button(const QString& name) const { return mButtons.value(mNames.indexOf(name)); }

    /// The font from which those of the buttons are fitted. The widget's own font stays as it is.
    ButtonBlock& setFont(const QFont& font);

    /// The captions are the same in every language.
    ButtonBlock& setLanguage(const QString& /*language*/) { return *this; }

signals:
    /// After a click, with "1" or "0", or from setState, with the state text as it was given.
    void stateChanged(const QString& button, const QString& state);

    /// From the buttons that also open a pop-up. See ClickClassifier for the kinds.
    void mouseClickEvent(const QString& button, const QString& event);

protected:
    /// The selection of a button that is in none.
    static constexpr int toggle = 0;
    static constexpr int firstSelection = 1;
    static constexpr int secondSelection = 2;

    explicit ButtonBlock(QWidget* parent) : QWidget(parent) {}

    /// Buttons with the same selection number exclude each other.
    void addButton(const QString& name, QPushButton* button, int selection);

    /// Lets setState take an unknown name as the choice. The buttons go on showing the last known one.
    void acceptAnyChoice() { mAcceptsAnyChoice = true; }

    static QString stateText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
    /// Bit i is set while the button added as the i-th is on.
    unsigned stateMask() const { return mStateMask; }
    bool isOnAt(qsizetype index) const { return index >= 0 && (mStateMask >> index & 1U) != 0; }
    const QList<QPushButton*>& buttons() const { return mButtons; }
    const QFont& baseFont() const { return mFont; }
    /// The base font at that size; two points more for the phase symbol, which is small beside the capitals.
    void setButtonFont(const QString& name, int pointSize);

    virtual void showStates() = 0;
    /// Places the buttons and fits their fonts.
    virtual void layOut() = 0;
    /// Runs just before stateChanged is emitted for a known button.
    virtual void announce(int /*index*/, bool /*on*/) {}

    void resizeEvent(QResizeEvent* event) override;

private:
    void setToggle(int index, bool on);
    /// Returns whether the choice changed.
    bool choose(int selection, const QString& name);
    bool isOneSelection() const;

    QStringList mNames;
    QList<QPushButton*> mButtons;
    QList<int> mSelections;
    QHash<int, QString> mChoices;
    unsigned mStateMask = 0;
    bool mAcceptsAnyChoice = false;
    QFont mFont;
};
