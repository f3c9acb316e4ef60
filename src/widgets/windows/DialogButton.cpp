/*
 * Paints the whole button itself from one fill colour, darker while pressed and lighter under the
 * mouse.
 */
#include "DialogButton.h"

#include <QPainter>

DialogButton::DialogButton(QWidget* parent, const QColor& fill) : QPushButton(parent), mFill(fill) {
    // Makes Qt repaint when the mouse enters or leaves; paintEvent reads underMouse() only when it
    // runs.
    setAttribute(Qt::WA_Hover);
}

void DialogButton::paintEvent(QPaintEvent*) {
    const QColor fill = isDown() ? mFill.darker(120) : underMouse() ? mFill.lighter(118) : mFill;
    const bool keyboardFocus = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const qreal radius = 0.2 * height();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(keyboardFocus ? Theme::textOn : fill);
    painter.setBrush(fill);
    // Half a pixel inwards, the one-pixel outline lies wholly inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(Theme::textOn);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
