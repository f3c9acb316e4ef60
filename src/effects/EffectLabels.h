#pragma once

#include "FontFitting.h"
#include "PlainLabel.h"

#include <QLabel>

/// The labels of the effect windows and strips.
namespace EffectLabels {

constexpr QColor bright{222, 222, 222};
/// The value on a dial that is out of use.
constexpr QColor dimmed{0x51, 0x51, 0x51};
constexpr Qt::Alignment toTheLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment toTheRight = Qt::AlignRight | Qt::AlignVCenter;

/// A label lets the mouse through, because its box may reach over the dial that it names.
inline QLabel* create(QWidget* parent, const QString& objectName, const QColor& colour,
                      Qt::Alignment alignment = Qt::AlignCenter) {
    QLabel* label = plainLabel(parent, objectName, colour, alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

/// Gives a label the font at this size, or at the largest smaller one that leaves its last line whole.
/// A box that is lower than a line grows about its middle, or the letters would lose their descenders.
inline void fit(QLabel* label, const QFont& font, int pointSize) {
    const QString lastLine = label->text().section('\n', -1);
    Styling::setFont(label, shrunkToWidth(Styling::withPointSize(font, pointSize), lastLine, label->width()));
    if (const int missing = (label->fontMetrics().height() - label->height() + 1) / 2; missing > 0)
        label->setGeometry(label->geometry().adjusted(0, -missing, 0, missing));
}

} // namespace EffectLabels
