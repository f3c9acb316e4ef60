/*
 * Turns ratios into pixel positions along one axis for either kind of band list, through a single
 * template behind the four public functions.
 */
#include "RatioLayout.h"

#include <QWidget>

namespace {

template <typename Bands>
void layOut(Qt::Orientation orientation, int length, const Bands& bands) {
    double sum = 0;
    for (const auto& band : bands)
        sum += band.second;
    // Written this way round so that a sum that is not a number is turned away too, along with an
    // empty list.
    if (!(sum > 0))
        return;

    int position = 0;
    for (const auto& [content, ratio] : bands) {
        // Ratios 1, 1, 1 over 100 pixels give three bands of 33, at 0, 33 and 66.
        const int size = int(ratio / sum * length);
        // The braces make a one-element list of a single widget.
        for (QWidget* widget : QList<QWidget*>{content}) {
            if (!widget)
                continue;
            if (orientation == Qt::Horizontal)
                widget->setGeometry(position, widget->y(), size, widget->height());
            else
                widget->setGeometry(widget->x(), position, widget->width(), size);
        }
        position += size;
    }
}

} // namespace

void layoutHorizontalRatio(int length, const RatioBands& entries) {
    layOut(Qt::Horizontal, length, entries);
}

void layoutHorizontalRatio(int length, const SharedRatioBands& entries) {
    layOut(Qt::Horizontal, length, entries);
}

void layoutVerticalRatio(int length, const RatioBands& entries) {
    layOut(Qt::Vertical, length, entries);
}

void layoutVerticalRatio(int length, const SharedRatioBands& entries) {
    layOut(Qt::Vertical, length, entries);
}
