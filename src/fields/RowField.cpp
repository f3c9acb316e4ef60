/*
 * Lays the visible strips out in a row that scrolls sideways and paints the background behind
 * them. Each resize asks layOutHead for the room above the row, derives the other measures from
 * the height that is left, and records the rectangle that drawWidgetArea paints later.
 */
#include "RowField.h"

#include "ButtonBoxS1M1.h"
#include "StripBase.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

RowField::Head RowField::layOutHead() {
    return {.height = 0, .right = height() / 2, .minimumFieldWidth = height()};
}

void RowField::resizeEvent(QResizeEvent*) {
    const Head head = layOutHead();
    const int bodyHeight = height() - head.height;
    // A field 200 high without a head has a unit of 2: the top is 1, the bar's band 6, the margin
    // 4 and the row 193 high.
    const auto unit = float(bodyHeight / 100.0);
    const int top = int(0.6 * unit);
    const int barBand = int(3 * unit);
    const int margin = int(2 * unit);
    const int rowHeight = bodyHeight - barBand - top;

    // The scroll area asks for the bar's height when it is resized.
    styleScrollBar(
        QString("height: %1px; margin: 0px %2px %3px %2px;").arg(0.7 * barBand).arg(margin).arg(0.25 * barBand),
        0.2 * barBand);
    scrollArea()->setGeometry(0, head.height, width(), bodyHeight);

    const int rowWidth = placeRow(top, rowHeight, margin, int(1.2 * unit));
    widgetArea()->setFixedWidth(rowWidth);
    // The strips' positions count from the scrolled area and this rectangle from the field, so the
    // head's height is added.
    mWidgetAreaRect = QRect(int(unit), int(float(top + head.height) - unit),
                            int(std::max(rowWidth, head.right) - 1.6 * unit), int(rowHeight + 2.2 * unit));

    // Last, because it may resize the field once more.
    setMinimumWidth(head.minimumFieldWidth);
}

void RowField::drawWidgetArea(QPainter& painter) const {
    if (!isWidgetAreaVisible())
        return;
    const int radius = mWidgetAreaRect.height() / 50;
    painter.setPen(Qt::NoPen);
    painter.setBrush(widgetAreaColor());
    // The background does not scroll by itself: with the bar at 30 it is painted 30 further left,
    // to stay behind the strips.
    painter.drawRoundedRect(mWidgetAreaRect.translated(-scrollBar()->value(), 0), radius, radius);
}

int RowField::placeRow(int top, int height, int margin, int gap) {
    const auto place = [top, height](QWidget* widget, int x) {
        const int width = int(float(widget->minimumWidth()) * growth(height, widget->minimumHeight()));
        widget->setGeometry(x, top, width, height);
        return width;
    };

    int x = margin;
    for (StripBase* strip : visibleStrips())
        x += place(strip, x) + gap;

    // A box with nothing to offer waits beyond the end of the row.
    if (isAdditionVisible() && additionBox()->offeredCount() > 0)
        x += place(additionBox(), x) + gap;
    else
        place(additionBox(), x + margin);
    // The margin replaces the last gap. Widths of 100 and 50 with a margin of 4 and a gap of 2
    // bring x to 158, and the row is 160 wide.
    return x - gap + margin;
}
