/*
 * Wraps a page in a frameless, transparent scroll area whose bar and page height follow the area's
 * size. The constructor hands the page to QScrollArea, which stretches it to the full width. A
 * resize then restyles the bar and sets the page's height from the row count that a subclass
 * reports. The destructor takes the page back out, so that QScrollArea does not delete it.
 */
#include "PageScrollArea.h"

#include "Styling.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int rowsThatFit = 6;
constexpr int percentPerFurtherRow = 15;

QString scrollBarStyle(int areaWidth) {
    // An area 400 wide gives a unit of 12: the bar is 8.4px wide, with 3px free at its right.
    const int unit = areaWidth * 3 / 100;
    return QStringLiteral("QScrollBar::handle:vertical { background: #444444; min-height: 20px; border-radius: %2px; }"
                          "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed {"
                          " background: rgb(224, 224, 224); }"
                          "QScrollBar:vertical { background: transparent; width: %1px; border-radius: %2px;"
                          " margin: %4px %3px %4px 0px; }"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { border: none; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(0.7 * unit)
        .arg(0.2 * unit)
        .arg(0.25 * unit)
        .arg(0.5 * unit);
}

} // namespace

PageScrollArea::PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(page);

    // The window's body shows through.
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which turns this fill on.
    page->setAutoFillBackground(false);
}

PageScrollArea::~PageScrollArea() {
    takeWidget();
}

void PageScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    Styling::setStyleSheet(verticalScrollBar(), scrollBarStyle(width()));
    if (QWidget* page = widget()) {
        const int furtherRows = std::max(rowCount(*page) - rowsThatFit, 0);
        // Eight rows in an area 400 high add 2 * 15 * 400 / 100 = 120, so the page becomes 520
        // high and scrolls. Up to six rows it is as high as the area.
        page->setFixedHeight(height() + furtherRows * percentPerFurtherRow * height() / 100);
    }
}
