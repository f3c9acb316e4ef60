/*
 * Turns a Table of names into captioned buttons, lights them from the block's states and places
 * them by the rectangles that arrange() returns. The constructor adds text row, box row and
 * toggles in that order, and this running index ties a button to its state and its place in the
 * layout. Fonts come last, because they are measured on the placed buttons.
 */
#include "ButtonCluster.h"

#include "ButtonFaces.h"
#include "CaptionButton.h"
#include "GlobalFont.h"
#include "LayoutPass.h"

namespace {

constexpr QColor chosenBox{0, 126, 168};

// Works on its own copy and removes the words wherever they stand, so "MUTELeft" becomes "MUTE".
QString withoutSide(QString name) {
    return name.remove("Left").remove("Right");
}

QColor darkOnColour(const QString& button) {
    static const QHash<QString, QColor> colours{
        {"SOLO", {190, 175, 48}}, {"MUTE", {107, 5, 5}}, {"48V", {222, 55, 55}}};
    return colours.value(button);
}

} // namespace

ButtonCluster::ButtonCluster(const Table& table, QWidget* parent) : ButtonBlock(parent), mTable(table) {
    for (const QString& name : table.textRow)
        add(name, new CaptionButton(ButtonFaces::caption(name), this), firstSelection);
    for (const QString& name : table.boxRow)
        add(name, new CaptionButton(ButtonFaces::caption(name), chosenBox, this), secondSelection);
    for (const QString& name : table.toggles) {
        const QString face = withoutSide(name);
        // "SOLOLeft" is looked up as "SOLO": under Scaled it gets the theme's colour, otherwise
        // {190, 175, 48} from the table above.
        const QColor onColour = table.corners == Corners::Scaled ? ButtonFaces::onColour(face) : darkOnColour(face);
        add(name, new CaptionButton(ButtonFaces::caption(face), onColour, this), toggle);
    }
}

void ButtonCluster::setWeightWidth(int percent) {
    if (percent == mWeightWidth)
        return;
    mWeightWidth = percent;
    requestLayoutPass(this);
}

void ButtonCluster::showStates() {
    for (qsizetype index = 0; index < buttons().size(); ++index)
        captionButton(index)->setLit(isOnAt(index));
}

void ButtonCluster::layOut() {
    // The layout must hold a rectangle for each button, and a bar for each name of the text row.
    // Those names come first, so their index fits both lists.
    const ClusterLayout layout = arrange();
    for (qsizetype index = 0; index < buttons().size(); ++index) {
        CaptionButton* button = captionButton(index);
        button->setGeometry(layout.buttons[index]);
        if (button->bar())
            button->bar()->setGeometry(layout.bars[index]);
        if (mTable.corners == Corners::Scaled)
            button->setCornerRadius(layout.cornerRadius);
    }
    fitFonts();
}

void ButtonCluster::add(const QString& name, CaptionButton* button, int selection) {
    button->setObjectName("PushButton" + name);
    addButton(name, button, selection);
}

CaptionButton* ButtonCluster::captionButton(qsizetype index) const {
    // The cast relies on the block's buttons having come through add(), which takes only
    // CaptionButtons.
    return static_cast<CaptionButton*>(buttons()[index]);
}

void ButtonCluster::fitFonts() {
    // The Table must name one of the cluster's own buttons here, since its text and size are read
    // straight away.
    const QPushButton* reference = button(mTable.referenceButton);
    const int boxSize =
        mTable.boxFont(GlobalFont::getSuitablePointSize(baseFont(), reference->text(), reference->rect()));
    const int rowSize = mTable.textRowFont(GlobalFont::getSuitablePointSize(baseFont(), reference->height()));
    for (const QString& name : buttonNames())
        setButtonFont(name, mTable.textRow.contains(name) ? rowSize : boxSize);
}
