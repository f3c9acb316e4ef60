#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

/// Where a window's frame goes so that all of it lies within the area, moved no further than it has to. A frame larger
/// than the area keeps its top left corner, and with it the title bar, in the area.
inline QPoint keptWithin(const QRect& frame, const QRect& area) {
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

/// The same for the frame centred on the area.
inline QPoint centredWithin(QRect frame, const QRect& area) {
    frame.moveCenter(area.center());
    return keptWithin(frame, area);
}
