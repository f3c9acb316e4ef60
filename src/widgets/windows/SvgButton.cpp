/*
 * Paints a square icon centred in the button, over a faint rounded highlight while the mouse is on
 * it.
 */
#include "SvgButton.h"

#include "SvgPixmap.h"

#include <QPainter>

#include <algorithm>

SvgButton::SvgButton(QWidget* parent, const QString& icon, const QString& checkedIcon)
    : QPushButton(parent), mIcon(icon), mCheckedIcon(checkedIcon) {
    // Without a second icon the button cannot be checked, so paintEvent() keeps to mIcon.
    setCheckable(!checkedIcon.isEmpty());
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    // Repaints the button as the mouse enters and leaves, which the highlight relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor); // not the resize cursor of a window edge nearby
}

void SvgButton::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);

    QPainter painter(this);
    if (underMouse() && isEnabled()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, isDown() ? 40 : 22));
        painter.drawRoundedRect(square, 0.22 * side, 0.22 * side);
    }
    painter.drawPixmap(square.topLeft(),
                       sharedSvg(isChecked() ? mCheckedIcon : mIcon, square.size(), devicePixelRatio()));
}
