#pragma once

#include <QWidget>

/// A strip's size in the units that its layout is written in.
struct StripGrid {
    explicit StripGrid(QSize size)
        : width(size.width()), height(size.height()), u(float(width) / 100), v(float(height) / 100), band(int(8 * v)) {}

    int width;
    int height;
    float u;  ///< A hundredth of the width.
    float v;  ///< A hundredth of the height.
    int band; ///< The height of the name band.

    /// Sets a geometry, with every figure cut to a whole pixel.
    static void place(QWidget* child, double x, double y, double width, double height) {
        child->setGeometry(int(x), int(y), int(width), int(height));
    }

    /// The same for a group of picture buttons, which keeps the proportions of its minimum size.
    static void placeInProportion(QWidget* child, double x, double y, double width) {
        place(child, x, y, width, width * child->minimumHeight() / child->minimumWidth());
    }
};
