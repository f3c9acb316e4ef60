#pragma once

#include <QLabel>

/// A named label in one colour that never takes its text for markup, since some texts come from outside.
inline QLabel* plainLabel(QWidget* parent, const QString& name, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}
