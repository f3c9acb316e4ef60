#pragma once

#include "GlobalFont.h"
#include "Styling.h"

/// The font at its suitable size for a box, but never so large that the text's ends are cut off: a suitable size lies
/// a fifth above what fits, which a line's height can spare and its width cannot.
inline QFont fontWithinWidth(const QFont& font, const QString& text, const QRect& box) {
    constexpr int smallestSize = 5;
    int size = GlobalFont::getSuitablePointSize(font, text, box);
    while (size > smallestSize && !GlobalFont::isSuitable(Styling::withPointSize(font, size), text, box.width()))
        --size;
    return Styling::withPointSize(font, size);
}
