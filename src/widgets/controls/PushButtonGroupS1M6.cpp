/*
 * Builds three checkable caption rows, shows which of them is on and places them by proportion.
 * The constructor adds the rows through addRow, and showStates and layOut later walk the same list
 * by position. Both cast each button to CaptionButton, which holds because addRow creates no other
 * kind.
 */
#include "PushButtonGroupS1M6.h"

#include "CaptionButton.h"
#include "GlobalFont.h"

namespace {

// The stretches of a row and of the gap below it, and within a row those of bar, gap and caption.
constexpr int rowStretch = 100;
constexpr int rowGapStretch = 30;
constexpr int barStretch = 5;
constexpr int barGapStretch = 10;
constexpr int captionStretch = 100;

constexpr double barHeightShare = 0.7;

} // namespace

PushButtonGroupS1M6::PushButtonGroupS1M6(QWidget* parent) : ButtonBlock(parent) {
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(PushButtonGroupS1M6::sizeHint());

    addRow("Mic1", "Mic 1");
    addRow("Mic35", "Mic-35");
    addRow("MicHP", "Mic-HP");
    setOn("Mic1", true);
}

void PushButtonGroupS1M6::showStates() {
    for (qsizetype row = 0; row < buttons().size(); ++row) {
        buttons()[row]->setChecked(isOnAt(row));
        static_cast<CaptionButton*>(buttons()[row])->setLit(isOnAt(row));
    }
}

// At the size hint of 100 by 60, left is 13, a row is 16 high, its bar is 11 high, and the tops
// are 0, 22 and 43.
void PushButtonGroupS1M6::layOut() {
    const double xUnit = width() / double(barStretch + barGapStretch + captionStretch);
    // The 3 and the 2 count the rows and the gaps between them, so another addRow call means
    // changing both.
    const double yUnit = height() / double(3 * rowStretch + 2 * rowGapStretch);
    const int left = qRound((barStretch + barGapStretch) * xUnit);
    const int rowHeight = int(rowStretch * yUnit);
    const int barHeight = int(rowHeight * barHeightShare);
    // One size, fitted to the last caption, serves all rows; last() needs a list that is not
    // empty.
    const int pointSize =
        GlobalFont::getSuitablePointSize(baseFont(), buttons().last()->text(), {0, 0, width() - left, rowHeight}) - 1;

    for (int row = 0; row < buttons().size(); ++row) {
        auto* button = static_cast<CaptionButton*>(buttons()[row]);
        const int top = qRound(row * (rowStretch + rowGapStretch) * yUnit);
        button->setGeometry(left, top, width() - left, rowHeight);
        button->bar()->setGeometry(0, top + (rowHeight - barHeight) / 2, qRound(barStretch * xUnit), barHeight);
        setButtonFont(buttonNames()[row], pointSize);
    }
}

void PushButtonGroupS1M6::addRow(const QString& name, const QString& caption) {
    // The number is taken before addButton is called, so the first row becomes Item1.
    const QString item = QStringLiteral("Item%1").arg(buttons().size() + 1);
    auto* button = new CaptionButton(caption, this);
    button->setObjectName(item + "PushButton");
    button->bar()->setObjectName(item + "Label");
    button->setCheckable(true);
    addButton(name, button, firstSelection);
}
