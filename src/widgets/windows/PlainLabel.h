#pragma once

#include <QLabel>

/// By palette, which costs far less than a style sheet.
inline void setTextColor(QLabel* label, const QColor& colour) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

/// A named label in one colour that never takes its text for markup, since some texts come from outside.
inline QLabel* plainLabel(QWidget* parent, const QString& name, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    setTextColor(label, colour);
    return label;
}
