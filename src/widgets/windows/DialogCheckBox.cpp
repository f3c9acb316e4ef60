/*
 * Paints a check box as an SVG mark, round or square, with its text beside it, both sized from the
 * widget's height.
 */
#include "DialogCheckBox.h"

#include "SvgPixmap.h"
#include "Theme.h"

#include <QPainter>

DialogCheckBox::DialogCheckBox(QWidget* parent, Mark mark) : QCheckBox(parent), mMark(mark) {
    setAttribute(Qt::WA_Hover);
}

int DialogCheckBox::markWidth() const {
    return height() * 9 / 10;
}

void DialogCheckBox::paintEvent(QPaintEvent*) {
    const char* const dot = isChecked() ? ":/Icon/radioCheck.svg" : ":/Icon/radioUncheck.svg";
    const char* const tick = isChecked() ? ":/Icon/boxCheck.svg" : ":/Icon/boxUncheck.svg";
    // The mark takes two thirds of the height and the text starts at nine tenths: at 30 pixels, a
    // mark of 20 and text from 27.
    const int side = height() * 2 / 3;
    const bool keyboardFocus = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);

    QPainter painter(this);
    painter.drawPixmap(0, (height() - side) / 2,
                       sharedSvg(mMark == Mark::Dot ? dot : tick, {side, side}, devicePixelRatio()));
    painter.setPen(isChecked() || underMouse() || keyboardFocus ? Theme::textOn : Theme::textOff);
    painter.drawText(rect().adjusted(markWidth(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
