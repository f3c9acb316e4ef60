/*
 * Lays out a table of check buttons, one row for each source and one column for each input, under
 * a title. The constructor builds the rows from the design and place() later sizes buttons, gaps
 * and texts in proportion to the window. A source is known by its index throughout, which is its
 * position in the design's list. The buttons only show a state here: storing and announcing it is
 * left to the owner, which reaches them through button() and switchOf().
 */
#include "DuckingMap.h"

#include "Captions.h"
#include "GlobalFont.h"
#include "PlainLabel.h"
#include "Styling.h"
#include "SvgButton.h"

#include <QGridLayout>

#include <algorithm>

namespace {

constexpr QColor textColour{222, 222, 222};

enum GridRow { TopRow, SwitchRow, TitleRow, FirstSourceRow };
constexpr int firstInputColumn = 1;
constexpr int labelColumn = 3;
// Columns 1 and 2 hold the inputs' buttons and column 3 the labels; columns 0 and 4 stay empty as
// margins.
constexpr std::array columnStretches{11, 16, 16, 48, 9};
constexpr int sourceStretch = 12;

constexpr double columnSpacing = 0.02; // of the dials' width
constexpr double buttonSide = 0.1;     // of the dials' width
constexpr double switchSide = 0.8;     // of a button's side
constexpr double titleText = 0.045;    // of the height
constexpr double sourceText = 0.0322;  // of the height

} // namespace

DuckingMap::DuckingMap(const Design& design, Captions& captions, QWidget* parent)
    : TitledPanel("widgetDockingMap", parent), mRowSpacing(design.rowSpacing),
      mTitle(captions.add(plainLabel(this, "labelTitle_2", Qt::white, Qt::AlignCenter), {"Ducking Map", "闪避映射"})),
      mTable(new QWidget(this)), mGrid(new QGridLayout(mTable)) {
    mTable->setObjectName("widget");
    mGrid->setContentsMargins({});
    // The table gets its size from place(), so the layout must not force a minimum on it from its
    // contents.
    mGrid->setSizeConstraint(QLayout::SetNoConstraint);
    for (size_t column = 0; column < columnStretches.size(); ++column)
        mGrid->setColumnStretch(static_cast<int>(column), columnStretches[column]);

    for (const Input input : inputs) {
        const QString name = nameOf(input);
        mInputTitles[input] = addLabel("label" + name, name, design.inputTranslations[input], captions);
        mGrid->addWidget(mInputTitles[input], TitleRow, firstInputColumn + input);
        // The entry in mSwitches stays null, which switchOf() passes on and place() tests for.
        if (!design.switchPerInput)
            continue;
        mSwitches[input] = new SvgButton(mTable, ":/Icon/autoStartUnchecked.svg", ":/Icon/autoStart.svg");
        mSwitches[input]->setObjectName("buttonSwitch" + name);
        mGrid->addWidget(mSwitches[input], SwitchRow, firstInputColumn + input, Qt::AlignCenter);
    }
    for (const Source& source : design.sources)
        addSource(source, captions);

    mGrid->setRowStretch(TopRow, design.topStretch);
    mGrid->setRowStretch(TitleRow, design.titleStretch);
    // Counts the rows already added, so it has to follow the loop: five sources fill grid rows 3
    // to 7, and the empty row 8 takes this stretch.
    mGrid->setRowStretch(FirstSourceRow + sourceCount(), design.bottomStretch);
}

QLabel* DuckingMap::addLabel(const QString& name, const QString& text, const Bilingual& translation,
                             Captions& captions) {
    QLabel* label = plainLabel(mTable, name, textColour, Qt::AlignCenter);
    // An empty English text marks a label whose text stays the same in every language, so it is
    // not registered.
    if (*translation.english)
        captions.add(label, translation);
    label->setText(text);
    return label;
}

void DuckingMap::addSource(const Source& source, Captions& captions) {
    // The count before the append is this source's index and its bit in the map: the third source
    // gets index 2, grid row 5 and the bit worth 4.
    const int gridRow = FirstSourceRow + sourceCount();
    Row row{source.word, {}, addLabel(source.label, source.text, source.translation, captions)};
    for (const Input input : inputs) {
        row.buttons[input] = new SvgButton(mTable, ":/Icon/radioUncheck.svg", ":/Icon/radioCheck.svg");
        row.buttons[input]->setObjectName(source.buttons[input]);
        mGrid->addWidget(row.buttons[input], gridRow, firstInputColumn + input, Qt::AlignCenter);
    }
    mGrid->addWidget(row.label, gridRow, labelColumn);
    mGrid->setRowStretch(gridRow, sourceStretch);
    mRows.append(row);
}

// The word must be one of the design's. Where assertions are compiled out, an unknown one yields
// sourceCount(), which is not a valid index.
int DuckingMap::indexOf(const QString& word) const {
    const auto found = std::find_if(mRows.begin(), mRows.end(), [&word](const Row& row) { return row.word == word; });
    Q_ASSERT(found != mRows.end());
    return static_cast<int>(found - mRows.begin());
}

// Changes only what is seen: a hidden source keeps its check state, and its bit still counts in
// the map.
void DuckingMap::setSourceVisible(int source, bool visible) {
    mRows[source].label->setVisible(visible);
    for (QPushButton* button : mRows[source].buttons)
        button->setVisible(visible);
}

void DuckingMap::place(const QRect& geometry, int dialsWidth, const QFont& font) {
    setGeometry(geometry);
    const int titleHeight = height() / 10;
    setTitleHeight(titleHeight);
    mTitle->setGeometry(0, 0, width(), titleHeight);
    mTable->setGeometry(rect().adjusted(0, titleHeight, 0, 0));
    mGrid->setHorizontalSpacing(static_cast<int>(columnSpacing * dialsWidth));
    mGrid->setVerticalSpacing(static_cast<int>(mRowSpacing * height()));

    const auto fitted = [&](double share) {
        return Styling::withPixelSize(font, GlobalFont::getSuitablePixelSize(font, static_cast<int>(share * height())));
    };
    // Beside dials 200 wide, a source's button is 20 square and an input's switch 16.
    const int side = static_cast<int>(buttonSide * dialsWidth);
    Styling::setFont(mTitle, fitted(titleText));
    for (const Input input : inputs) {
        Styling::setFont(mInputTitles[input], fitted(titleText));
        if (mSwitches[input])
            mSwitches[input]->setFixedSize(static_cast<int>(switchSide * side), static_cast<int>(switchSide * side));
    }
    for (const Row& row : std::as_const(mRows)) {
        Styling::setFont(row.label, fitted(sourceText));
        for (QPushButton* button : row.buttons)
            button->setFixedSize(side, side);
    }
}
