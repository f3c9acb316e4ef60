/*
 * Builds a block of checkable buttons over pictures as a Table describes them, and copies the
 * block's states to both the pictures and the buttons' checks. Buttons named in clickKinds go
 * through the click classifier, which delays their toggle; the others are left to the block's own
 * handling. Resizing the frame comes before fitting the font.
 */
#include "ImageButtonGroup.h"

#include "GlobalFont.h"
#include "PictureButtons.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>

ImageButtonGroup::ImageButtonGroup(const Table& table, QWidget* parent)
    : ButtonBlock(parent), mTable(table), mFrame(new PictureButtons(table.pictures, this)) {
    setMinimumSize(table.minimumSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(table.designSize);

    const bool isChoice = table.mode == Mode::OneChosen;
    for (const QString& name : table.pictures.buttons) {
        QPushButton* button = mFrame->button(name);
        button->setCheckable(true);
        addButton(name, button, isChoice ? firstSelection : toggle);
        if (table.clickKinds.contains(name))
            mClicks.watch(button);
    }
    connect(&mClicks, &ClickClassifier::clicked, this, &ImageButtonGroup::reportClick);

    // One button has to be on from the start here, so such a Table must name at least one.
    if (isChoice)
        setOn(buttonNames().first(), true);
}

// An empty or unknown name has index -1, which becomes 0, the first picture.
QString ImageButtonGroup::picture(const QString& button) const {
    return mFrame->picture(std::max(int(buttonNames().indexOf(button)), 0));
}

void ImageButtonGroup::showStates() {
    mFrame->showLit(stateMask());
    for (int index = 0; index < buttons().size(); ++index)
        buttons()[index]->setChecked(isOnAt(index));
}

void ImageButtonGroup::layOut() {
    mFrame->resize(size());
    fitFont();
}

void ImageButtonGroup::fitFont() {
    const int measured = int(buttonNames().indexOf(mTable.font.measuredButton));
    if (measured < 0)
        return;
    const QRect room({0, 0}, mTable.pictures.buttonRect(measured, size()).size());
    const int pointSize = GlobalFont::getSuitablePointSize(baseFont(), mTable.font.text, room) - 1;
    for (const QString& name : buttonNames())
        setButtonFont(name, pointSize);
}

void ImageButtonGroup::reportClick(const ClickClassifier::Click& click) {
    // The receiver may open a pop-up, and the window may be gone by the time that returns.
    const QPointer<QPushButton> button = static_cast<QPushButton*>(click.widget);
    // The report goes out before the toggle, so its receiver still finds the old state.
    emit mouseClickEvent(buttonNames()[buttons().indexOf(button)], click.kind());
    if (button && click.isLeftSingle())
        button->click();
}
