#pragma once

#include "Theme.h"

#include <QWidget>

/// A page on which the members of a widget family stand side by side, each over its caption.
class Sheet : public QWidget {
public:
    explicit Sheet(const QColor& background = Theme::band);

    /// Takes the widget over and puts it at the end of the current row.
    template <typename Widget>
    Widget* add(const QString& caption, Widget* widget, QSize size) {
        place(caption, widget, size);
        return widget;
    }

    void nextRow();

private:
    void place(const QString& caption, QWidget* widget, QSize size);

    QPoint mNext;
};
