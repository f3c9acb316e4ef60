/*
 * Lays widgets out in rows and grows the page to fit them. mNext is the top left corner of the
 * next cell: place moves it to the right, and nextRow moves it below everything placed so far.
 */
#include "Sheet.h"

#include <QLabel>

#include <algorithm>

namespace {
constexpr int gap = 16;
constexpr int captionHeight = 22;
} // namespace

Sheet::Sheet(const QColor& background) : mNext(gap, gap) {
    setPalette(QPalette(background));
    setAutoFillBackground(true);
    resize(gap, gap);
}

void Sheet::nextRow() {
    mNext = {gap, height()};
}

void Sheet::place(const QString& caption, QWidget* widget, QSize size) {
    auto* label = new QLabel(caption, this);
    label->setStyleSheet("color: " + Theme::textOff.name() + "; font: 11px 'Noto Sans'");
    label->setAlignment(Qt::AlignCenter);
    // A wide caption widens the cell: a widget 40 wide over a caption 60 wide starts 10 further
    // in.
    const int cellWidth = std::max(size.width(), label->sizeHint().width());
    label->setGeometry(mNext.x(), mNext.y() + size.height(), cellWidth, captionHeight);

    widget->setParent(this);
    widget->setGeometry({mNext + QPoint((cellWidth - size.width()) / 2, 0), size});

    mNext.rx() += cellWidth + gap;
    // The page only ever grows, so a short row does not cut off a longer one above.
    resize(this->size().expandedTo({mNext.x(), label->geometry().bottom() + gap}));
}
