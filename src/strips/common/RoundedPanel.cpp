#include "RoundedPanel.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

RoundedPanel::RoundedPanel(const QString& objectName, const QColor& color, Corners corners, QWidget* parent)
    : QWidget(parent), mColor(color), mCorners(corners) {
    setObjectName(objectName);
}

void RoundedPanel::setRadius(int radius) {
    if (std::exchange(mRadius, radius) != radius)
        update();
}

void RoundedPanel::paint(QWidget* widget, const QColor& color, Corners corners, int radius) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Square corners are round ones that lie outside the widget.
    painter.drawRoundedRect(widget->rect().adjusted(0, 0, 0, corners == Corners::Top ? radius : 0), radius, radius);
}

void RoundedPanel::paintEvent(QPaintEvent* event) {
    // Most repaints are for a control in the middle, and need no outline.
    if (rect().adjusted(0, mRadius, 0, -mRadius).contains(event->rect()))
        QPainter(this).fillRect(event->rect(), mColor);
    else
        paint(this, mColor, mCorners, mRadius);
}
