/*
 * Creates three compact strips and stacks the visible strips in a column whose measures follow
 * from the field's width. Each resize styles the scroll bar, places the strips from top to bottom
 * and then fits the scrolled area's height to them.
 */
#include "FieldOriginBase2.h"

#include "ButtonBoxS1M1.h"
#include "InputS2M1.h"
#include "InputS2M2.h"
#include "WorkspaceSubject.h"

#include <QScrollArea>

template <typename CompactStrip>
CompactStrip& FieldOriginBase2::addCompactStrip(const QString& name) {
    auto* strip = new CompactStrip;
    strip->setName(name);
    addOwnStrip(strip);
    WorkspaceSubject::mInstance.addObserver(strip);
    return *strip;
}

FieldOriginBase2::FieldOriginBase2(QWidget* parent) : FieldOf(Qt::Vertical, parent) {
    setFieldColor(Theme::window);
    additionBox()->hide();
    addCompactStrip<InputS2M1>("CompactInput1");
    addCompactStrip<InputS2M1>("CompactInput2").setHideMic();
    addCompactStrip<InputS2M2>("CompactLine");
}

void FieldOriginBase2::resizeEvent(QResizeEvent*) {
    // At a width of 200 the unit is 2: the bar takes 8, the margin 4 and the gap 2, which leaves
    // strips 188 wide.
    const auto unit = float(width() / 100.0);
    const int barWidth = int(4 * unit);
    const int margin = int(2 * unit);
    const int gap = int(1.2 * unit);
    const int columnWidth = width() - barWidth - margin;

    styleScrollBar(QString("width: %1px; margin: %2px;").arg(barWidth).arg(0.3 * barWidth), 0.1 * barWidth);
    scrollArea()->setGeometry(rect());

    int y = margin;
    for (StripBase* strip : visibleStrips()) {
        const int stripHeight = int(float(strip->minimumHeight()) * growth(columnWidth, strip->minimumWidth()));
        strip->setGeometry(margin, y, columnWidth, stripHeight);
        y += stripHeight + gap;
    }
    // The bottom margin replaces the gap that follows the last strip.
    widgetArea()->setFixedHeight(y - gap + margin);
}
