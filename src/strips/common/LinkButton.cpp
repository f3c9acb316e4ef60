/*
 * Draws the word itself, choosing its colour from the pointer, the hover style and the linked
 * state.
 */
#include "LinkButton.h"

#include "FontFitting.h"
#include "Styling.h"
#include "Theme.h"

#include <QPainter>

#include <utility>

LinkButton::LinkButton(QWidget* parent) : QPushButton(QStringLiteral("Link"), parent) {
    // Has Qt repaint when the pointer enters or leaves, which paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void LinkButton::setLinked(bool linked) {
    if (std::exchange(mLinked, linked) != linked)
        update();
}

void LinkButton::fitFont(const QFont& font) {
    // Measures against the current rect(), so set the geometry first and call this again after a
    // resize.
    Styling::setFont(this, fontWithinWidth(font, text(), rect()));
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (underMouse() && mHover == Hover::Border) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is two pixels wide, so the outline is inset by one to stay unclipped.
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
    }
    const bool accented = underMouse() && mHover == Hover::AccentText;
    // The hover accent wins over the linked state.
    painter.setPen(accented ? Theme::accent : mLinked ? Theme::textOff : Theme::buttonOff);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
