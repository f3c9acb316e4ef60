/*
 * Arranges row captions beside a scrolling row of band columns and carries band data between those
 * columns and the rest of the program. A column's place in mColumns, plus one, is the number by
 * which setEqualizerData() finds it. When the user acts, the column's dataChanged becomes
 * itemDataChanged, followed by one attributeChanged for each field in its mask. New columns stay
 * unplaced and hidden until setSizeFactor() runs, so a caller sets the font, then the count, then
 * the language and the size.
 */
#include "EqualizerControllerS1M1.h"

#include "EqWidgetIem.h"
#include "FontFitting.h"
#include "Language.h"
#include "Styling.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace {

/// Top and height are shares of the height above the scroll bar.
struct CaptionRow {
    Bilingual text;
    double top;
    double height;
};

// The order is that of mCaptions: setLanguage() and layOutCaptions() use one row number for both.
constexpr std::array<CaptionRow, 4> captionRows{{{{"Type", "类型"}, 0.091, 0.06},
                                                 {{"Gain", "增益"}, 0.174528, 0.231132},
                                                 {{"Freq", "频率"}, 0.424528, 0.231132},
                                                 {{"Q", "Q值"}, 0.674528, 0.231132}}};

/// The rest of a caption's width keeps it apart from the first column.
constexpr double captionTextShare = 0.8;

// Wider than the five field bits; attributesOf() ignores the rest.
constexpr quint8 allFields = 0xFF;

// For a widget 500 high the percent is 5: the bar is 25 high with a margin of 14, and the radius
// is limited from 6 to (25 - 14) / 2 = 5.
QString scrollBarSheet(float percentOfHeight) {
    const QString sheet = QStringLiteral(
        "QScrollBar:horizontal { background: #2B2B2B; height: %1px; border-radius: %2px;"
        " margin-bottom: %3px; margin-left: %3px; margin-right: %3px; }"
        "QScrollBar::handle:horizontal { background: #43CF7C; min-width: 20px; border-radius: %2px; }"
        "QScrollBar::handle:horizontal:hover, QScrollBar::handle:horizontal:pressed { background: #65ffa0; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }");
    const int height = int(5 * percentOfHeight);
    const int margin = int(2.8 * percentOfHeight);
    // Qt squares off a box whose corners would overlap.
    const int radius = std::min(int(1.2 * percentOfHeight), (height - margin) / 2);
    return sheet.arg(height).arg(radius).arg(margin);
}

} // namespace

EqualizerControllerS1M1::EqualizerControllerS1M1(QWidget* parent)
    : QWidget(parent), mScrollArea(new QScrollArea(this)), mContent(new QWidget) {
    // Without this attribute, a QWidget subclass does not paint the background that its style
    // sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("QWidget { background-color: rgb(22,22,22); border-radius: 0px; }"
                  "QLabel { color: rgb(161,161,161); }");

    mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of mContent, which was made without a parent. It leaves the
    // content's size alone, so the two layout methods have to set it.
    mScrollArea->setWidget(mContent);

    for (const CaptionRow& row : captionRows) {
        mCaptions.append(new QLabel(row.text.in(Language::English), this));
        mCaptions.last()->setAlignment(Qt::AlignCenter);
    }
}

// emitAttributes() reads the name at each emission, so a new one applies from the next triple on.
EqualizerControllerS1M1& EqualizerControllerS1M1::setName(const QString& name) {
    setObjectName(name);
    return *this;
}

EqualizerControllerS1M1& EqualizerControllerS1M1::setFont(const QFont& font) {
    mFont = font;
    return *this;
}

// An unknown language empties the captions, while the columns keep their type names. A column
// added later starts in English and needs another call.
EqualizerControllerS1M1& EqualizerControllerS1M1::setLanguage(const QString& language) {
    const std::optional<Language> known = languageNamed(language);
    for (int row = 0; row < mCaptions.size(); ++row)
        mCaptions[row]->setText(known ? captionRows[row].text.in(*known) : QString());
    for (EqWidgetIem* column : std::as_const(mColumns))
        column->setLanguage(language);
    return *this;
}

// The order matters: the captions' layout fixes the content's height, the columns' layout gives
// that height to each column, and setItemStretch() then makes each column place its controls
// within it.
EqualizerControllerS1M1& EqualizerControllerS1M1::setSizeFactor(double factor) {
    mSizeFactor = factor;
    layOutCaptions();
    layOutColumns();
    return setItemStretch(factor);
}

EqualizerControllerS1M1& EqualizerControllerS1M1::setItemStretch(double factor) {
    for (EqWidgetIem* column : std::as_const(mColumns))
        column->setSizeFactor(factor);
    return *this;
}

// Takes effect at the next setSizeFactor().
EqualizerControllerS1M1& EqualizerControllerS1M1::setItemMinimumWidth(int width) {
    mItemMinimumWidth = width;
    return *this;
}

// A count of 40 becomes 32 and -1 becomes 0. Columns are removed from the end, so the bands that
// remain keep their data. The signal goes out even if the count was already right.
EqualizerControllerS1M1& EqualizerControllerS1M1::setItemCount(int count) {
    count = std::clamp(count, 0, maximumBands);
    while (mColumns.size() < count)
        addItem();
    while (mColumns.size() > count)
        removeItem(int(mColumns.size()) - 1);
    updateItemIndices();
    emit ItemCountChanged(count);
    return *this;
}

void EqualizerControllerS1M1::addItem() {
    auto* column = new EqWidgetIem(int(mColumns.size()) + 1, mContent);
    column->setFont(mFont);
    connect(column, &EqWidgetIem::dataChanged, this, [this](int index, const EqWidgetItemData& band) {
        // The band is the sender's copy, so a receiver that sets the column again here does not
        // alter the triples that follow.
        emit itemDataChanged(QString::number(index), band);
        emitAttributes(index, band, band.changedMask);
    });
    mColumns.append(column);
}

// Leaves the numbers of the other columns alone until updateItemIndices() runs: without it,
// removing position 1 of four leaves 1, 3, 4.
void EqualizerControllerS1M1::removeItem(int position) {
    if (mColumns.isEmpty())
        return;
    EqWidgetIem* column = position >= 0 && position < mColumns.size() ? mColumns.takeAt(position) : mColumns.takeLast();
    column->hide();
    // Deletion waits for the event loop, because a signal of this very column may have led here.
    column->deleteLater();
}

void EqualizerControllerS1M1::removeAllItems() {
    while (!mColumns.isEmpty())
        removeItem(int(mColumns.size()) - 1);
}

void EqualizerControllerS1M1::updateItemIndices() {
    for (int position = 0; position < mColumns.size(); ++position)
        mColumns[position]->setIndex(position + 1);
}

void EqualizerControllerS1M1::setEqualizerData(const QString& band, const QString& key, const QString& value) {
    // toInt() gives 0 for a text that is no number, so such a band is ignored just like one beyond
    // the last column.
    if (const int number = band.toInt(); number >= 1 && number <= mColumns.size())
        mColumns[number - 1]->setData(key, value);
}

void EqualizerControllerS1M1::setEqualizerData(const QList<EqWidgetItemData>& bands) {
    // Runs over the columns and not the list, so surplus bands in the list are ignored.
    for (int position = 0; position < mColumns.size(); ++position) {
        const EqWidgetItemData reset{.index = position + 1, .frequency = 632, .q = 0.7F};
        mColumns[position]->setData(bands.value(position, reset));
    }
}

QList<EqWidgetItemData> EqualizerControllerS1M1::getEqualizerData() const {
    QList<EqWidgetItemData> bands;
    for (const EqWidgetIem* column : mColumns)
        bands.append(column->getData());
    return bands;
}

void EqualizerControllerS1M1::emitAllItemDatas(const QList<quint8>& withheld) {
    // Collected before the first signal, so a receiver that changes a band does not alter what is
    // still to be sent.
    const QList<EqWidgetItemData> bands = getEqualizerData();
    // A place beyond the end of the withheld list gives 0 and holds nothing back. A mask of 0x02
    // holds back the gain.
    for (qsizetype position = 0; position < bands.size(); ++position)
        emitAttributes(bands[position].index, bands[position], allFields & ~withheld.value(position));
}

// Only the scroll area's width follows a resize; its height, the captions and the columns wait for
// setSizeFactor().
void EqualizerControllerS1M1::resizeEvent(QResizeEvent* /*event*/) {
    mScrollArea->resize(width() - mScrollArea->x(), mScrollArea->height());
}

void EqualizerControllerS1M1::layOutCaptions() {
    const float percent = height() / 100.0F;
    const int captionWidth = int(0.11 * width());
    // Takes off the same five percent that scrollBarSheet() gives the bar, so the columns end
    // above it.
    const int workingHeight = height() - int(5 * percent);
    QFont font = fontForHeight(mFont, int(captionRows.front().height * workingHeight));
    // The font is passed from row to row and can only shrink, so the captions share one size that
    // suits the widest text. English is measured whatever language is shown.
    for (const CaptionRow& row : captionRows)
        font = shrunkToWidth(font, row.text.in(Language::English), int(captionTextShare * captionWidth));
    // A line is taller than the type row, and would lose its descenders there.
    const int lineHeight = QFontMetrics(font).height();
    for (int row = 0; row < mCaptions.size(); ++row) {
        const int rowHeight = int(captionRows[row].height * workingHeight);
        // A line of 32 in a row of 28 moves the label's top up by 4 and keeps its lower edge in
        // place.
        const int overhang = std::max(0, lineHeight - rowHeight);
        mCaptions[row]->setGeometry(0, int(captionRows[row].top * workingHeight) - overhang, captionWidth,
                                    rowHeight + overhang);
        Styling::setFont(mCaptions[row], font);
    }

    mScrollArea->setGeometry(captionWidth, 0, width() - captionWidth, height());
    Styling::setStyleSheet(mScrollArea->horizontalScrollBar(), scrollBarSheet(percent));
    mContent->setFixedHeight(workingHeight);
}

// With a minimum width of 54, a factor of 1.5 and a widget 1000 wide, a column is 81 wide and the
// next starts 86 further on. Needs the content height that layOutCaptions() sets.
void EqualizerControllerS1M1::layOutColumns() {
    const int columnWidth = int(mItemMinimumWidth * mSizeFactor);
    const int pitch = columnWidth + int(width() * 0.005);
    for (int position = 0; position < mColumns.size(); ++position) {
        mColumns[position]->setGeometry(position * pitch, 0, columnWidth, mContent->height());
        // A child added to a parent that is already visible stays hidden until it is shown.
        mColumns[position]->show();
    }
    mContent->setFixedWidth(int(mColumns.size()) * pitch);
}

// Band 3 of an editor named "EQ" is reported as "EQ@3". An empty mask sends nothing, as when the
// user picks the type that was already set.
void EqualizerControllerS1M1::emitAttributes(int index, const EqWidgetItemData& band, quint8 mask) {
    const QString name = objectName() + '@' + QString::number(index);
    for (const auto& [key, value] : EqWidgetIem::attributesOf(band, mask))
        emit attributeChanged(name, key, value);
}
