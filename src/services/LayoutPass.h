#pragma once

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

/// Has a widget that lays itself out in resizeEvent do so again: at once if it is visible, else when it is shown.
inline void requestLayoutPass(QWidget* widget) {
    if (!widget->isVisible()) {
        widget->setAttribute(Qt::WA_PendingResizeEvent);
        return;
    }
    QResizeEvent event(widget->size(), widget->size());
    QCoreApplication::sendEvent(widget, &event);
    widget->update();
}
