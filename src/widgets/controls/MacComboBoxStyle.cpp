/*
 * Paints menu rows itself and leaves other controls to the base style. Check marks are dropped, so
 * that nothing is drawn for them.
 */
#include "MacComboBoxStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>

MacComboBoxStyle::MacComboBoxStyle() : QProxyStyle(QApplication::style()->name()) {}

void MacComboBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    if (element != PE_IndicatorMenuCheckMark)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MacComboBoxStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element != CE_MenuItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Pen and font change below, and the painter is shared with whatever is drawn next, so its
    // state is put back at the end.
    painter->save();
    // The whole row is filled first, because the base style, which would paint a background, is
    // not called for it.
    painter->fillRect(option->rect, option->state.testFlag(State_Selected) ? QColor(66, 66, 66) : QColor(46, 46, 46));
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        painter->setPen(QColor(216, 216, 216));
        painter->setFont(item->font);
        painter->drawText(item->rect, Qt::AlignCenter, item->text);
    }
    painter->restore();
}
