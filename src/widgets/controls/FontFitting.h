#pragma once

#include "GlobalFont.h"
#include "Styling.h"

/// The font, with its point size lowered as far as it takes for the text to fit the width.
inline QFont shrunkToWidth(QFont font, const QString& text, int width) {
    constexpr int smallestSize = 5;
    while (font.pointSize() > smallestSize && !GlobalFont::isSuitable(font, text, width))
        font.setPointSize(font.pointSize() - 1);
    return font;
}

/// The font at its suitable size for a box, but never so large that the text's ends are cut off: a suitable size lies
/// a fifth above what fits, which a line's height can spare and its width cannot.
inline QFont fontWithinWidth(const QFont& font, const QString& text, const QRect& box) {
    return shrunkToWidth(Styling::withPointSize(font, GlobalFont::getSuitablePointSize(font, text, box)), text,
                         box.width());
}
