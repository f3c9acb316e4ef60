#pragma once

#include "GlobalFont.h"
#include "Styling.h"

#include <QFont>
#include <QRect>
#include <QString>

/// The smallest point size that a fitted font has.
constexpr int smallestFittedSize = 5;

/// The font at its suitable size for a line of that height.
inline QFont fontForHeight(const QFont& font, int height) {
    return Styling::withPointSize(font, GlobalFont::getSuitablePointSize(font, height));
}

/// The font, made smaller point by point until the text fits the width or the smallest size is reached.
inline QFont shrunkToWidth(QFont font, const QString& text, int width, int smallestSize = smallestFittedSize) {
    while (font.pointSize() > smallestSize && !GlobalFont::isSuitable(font, text, width))
        font.setPointSize(font.pointSize() - 1);
    return font;
}

/// The font at its suitable size for a box, but never so large that the text's ends are cut off: a suitable size lies
/// a fifth above what fits, which a line's height can spare and its width cannot.
inline QFont fontWithinWidth(const QFont& font, const QString& text, const QRect& box) {
    const int suitable = GlobalFont::getSuitablePointSize(font, text, box);
    return shrunkToWidth(Styling::withPointSize(font, suitable), text, box.width());
}

/// The longest beginning of the text that fits the width. It never ends in half a surrogate pair.
inline QString fittingStart(const QString& text, const QFont& font, int width) {
    if (GlobalFont::isSuitable(font, text, width))
        return text;
    qsizetype fitting = 0;
    for (qsizetype tooLong = text.size(); tooLong - fitting > 1;) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (GlobalFont::isSuitable(font, text.left(middle), width) ? fitting : tooLong) = middle;
    }
    if (fitting > 0 && text[fitting - 1].isHighSurrogate())
        --fitting;
    return text.left(fitting);
}
