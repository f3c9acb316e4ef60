#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

/// Where a window's frame goes so that all of it lies within the area, moved no further than it has to. A frame larger
/// than the area keeps its top right corner in the area: the title bar with the window's buttons, and the right end
/// of the head bar below it, where the settings are.
inline QPoint keptWithin(const QRect& frame, const QRect& area) {
    const int left = std::min(area.right() + 1 - frame.width(), std::max(area.left(), frame.left()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

/// The same for the frame centred on the area.
inline QPoint centredWithin(QRect frame, const QRect& area) {
    frame.moveCenter(area.center());
    return keptWithin(frame, area);
}
