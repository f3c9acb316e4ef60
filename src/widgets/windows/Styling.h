#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

/// Setters that do nothing when nothing would change. Qt's own polish and lay out the widget again regardless.
namespace Styling {

inline void setStyleSheet(QWidget* widget, const QString& styleSheet) {
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

/// A font that the widget merely inherits is set all the same, so that it stays when the parent's changes.
inline void setFont(QWidget* widget, const QFont& font) {
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font() != font)
        widget->setFont(font);
}

inline QFont withPointSize(QFont font, int size) {
    font.setPointSize(size);
    return font;
}

inline QFont withPixelSize(QFont font, int size) {
    font.setPixelSize(size);
    return font;
}

} // namespace Styling
