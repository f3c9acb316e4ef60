/*
 * Keeps the on and off states of the buttons in one bit mask and the choice of each selection by
 * name. Clicks and setState take the same path: update the state, have the subclass show it, then
 * announce it if asked and if it is news.
 */
#include "ButtonBlock.h"

#include "LayoutPass.h"
#include "Styling.h"

#include <QPushButton>

#include <algorithm>
#include <utility>

ButtonBlock& ButtonBlock::setState(const QString& button, const QString& state, bool emitSignal) {
    const int index = int(mNames.indexOf(button));
    if (index < 0 && !mAcceptsAnyChoice)
        return *this;

    // An accepted unknown name has index -1 and counts as a choice in the first button's
    // selection.
    const int selection = mSelections[std::max(index, 0)];
    bool isNews = true;
    if (selection == toggle)
        setToggle(index, state.toInt() != 0);
    else
        isNews = choose(selection, button);
    showStates();

    if (emitSignal && isNews) {
        if (index >= 0)
            announce(index, isOnAt(index));
        emit stateChanged(button, state);
    }
    return *this;
}

QString ButtonBlock::getState(const QString& button) const {
    return isOneSelection() ? mChoices.value(mSelections.first()) : stateText(isOn(button));
}

ButtonBlock& ButtonBlock::setFont(const QFont& font) {
    if (font == mFont)
        return *this;
    mFont = font;
    requestLayoutPass(this);
    return *this;
}

void ButtonBlock::addButton(const QString& name, QPushButton* button, int selection) {
    mNames.append(name);
    mButtons.append(button);
    mSelections.append(selection);
    // A toggle asks for the opposite of its state, while a selection's button always asks for on,
    // so clicking the chosen one again emits nothing.
    connect(button, &QPushButton::clicked, this,
            [this, name, selection] { setClicked(name, selection != toggle || !isOn(name)); });
}

void ButtonBlock::setButtonFont(const QString& name, int pointSize) {
    Styling::setFont(button(name), Styling::withPointSize(mFont, name.startsWith("ANTI") ? pointSize + 2 : pointSize));
}

void ButtonBlock::resizeEvent(QResizeEvent* /*event*/) {
    layOut();
}

void ButtonBlock::setToggle(int index, bool on) {
    // For index 2 the bit is 4, which turns mask 1 into 5. The index has to stay below the number
    // of bits in an unsigned.
    const unsigned bit = 1U << index;
    mStateMask = on ? mStateMask | bit : mStateMask & ~bit;
}

bool ButtonBlock::choose(int selection, const QString& name) {
    if (mNames.contains(name)) {
        for (int index = 0; index < mNames.size(); ++index) {
            if (mSelections[index] == selection)
                setToggle(index, mNames[index] == name);
        }
    }
    // exchange() stores the new name and returns the old one, so one step both records the choice
    // and detects a change.
    return std::exchange(mChoices[selection], name) != name;
}

bool ButtonBlock::isOneSelection() const {
    // Reads the first entry, so at least one button must have been added.
    return mSelections.first() != toggle && mSelections.count(mSelections.first()) == mSelections.size();
}
