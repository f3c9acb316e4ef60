/*
 * Keeps a page's rows in a stretching column with free bands around it, and turns a resize into
 * the measures by which the subclass places the rows' children. addRow() registers a caption with
 * mCaptions, so that a change of language rewrites it. A known language also asks for a layout
 * pass, since texts of another length may need another size.
 */
#include "SettingsPage.h"

#include "GlobalFont.h"
#include "LayoutPass.h"
#include "PlainLabel.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int sideStretch = 60;
// The column takes 322 of 442 parts, about 73 per cent of the width.
constexpr int columnStretch = 322;

constexpr double insetShare = 0.12; // of a row's height
constexpr double gapShare = 0.02;   // of a row's width
constexpr double textShare = 0.053; // of the visible height

} // namespace

SettingsPage::SettingsPage(const Bands& bands, const QString& name, QWidget* parent)
    : QWidget(parent), AppSettingsObserver(name), mColumn(new QVBoxLayout), mFont(GlobalFont::font()) {
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->setRowStretch(0, bands.above);
    grid->setRowStretch(1, bands.rows);
    grid->setRowStretch(2, bands.below);
    grid->setColumnStretch(0, sideStretch);
    grid->setColumnStretch(1, columnStretch);
    grid->setColumnStretch(2, sideStretch);

    mColumn->setObjectName("verticalLayout");
    grid->addLayout(mColumn, 1, 1);
}

SettingsPage& SettingsPage::setName(const QString& name) {
    setObjectName(name);
    setObserverName(name);
    return *this;
}

SettingsPage& SettingsPage::setFont(const QFont& font) {
    mFont = font;
    return *this;
}

void SettingsPage::changeLanguage(const QString& language) {
    if (const auto known = languageNamed(language)) {
        mCaptions.setLanguage(*known);
        requestLayoutPass(this);
    }
}

void SettingsPage::AppSettingsChanged(const QString&, const QString& attribute, const QString& value) {
    if (attribute == u"Language")
        changeLanguage(value);
}

QLabel* SettingsPage::addRow(const Bilingual& caption) {
    // Stretches stand between rows and not before the first, so three rows share five equal parts
    // with their two gaps.
    if (!mRows.isEmpty())
        mColumn->addStretch(1);
    auto* row = new QWidget(this);
    mColumn->addWidget(row, 1);
    mRows.append(row);

    // Counted after the append, so the numbers start at 1.
    const QString number = QString::number(itemCount());
    row->setObjectName("widget" + number);
    return mCaptions.add(plainLabel(row, "label" + number, Qt::white, Qt::AlignLeft | Qt::AlignVCenter), caption);
}

void SettingsPage::showFirstRowOnly() {
    for (QWidget* row : mRows.mid(1)) {
        row->hide();
        // The stretch before a hidden row takes over that row's part. With three rows the first
        // still has 1 of 1 + 2 + 2 = 5 parts and keeps its height.
        mColumn->setStretch(mColumn->indexOf(row) - 1, 2);
    }
}

void SettingsPage::resizeEvent(QResizeEvent*) {
    // Replaces the size alone; the rest of the font stays as it was set. A visible height of 600
    // asks for text 31 high.
    mFont.setPointSize(GlobalFont::getSuitablePointSize(mFont, static_cast<int>(textShare * visibleHeight())));
    // Needs at least one row. The first one speaks for the others, and showFirstRowOnly() leaves
    // it in sight.
    const QSize row = mRows.first()->size();
    layOutRows({.width = row.width(),
                .height = row.height(),
                .inset = static_cast<int>(insetShare * row.height()),
                .gap = static_cast<int>(gapShare * row.width()),
                .font = mFont});
}
