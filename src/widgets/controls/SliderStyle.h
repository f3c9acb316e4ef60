#pragma once

#include <QColor>
#include <QString>

/// The style sheets of a QSlider with the console's handle, cut to the slider's thickness.
namespace SliderStyle {

struct Colours {
    QColor groove{0x33, 0x33, 0x33};
    QColor filled{0xCC, 0xCC, 0xCC}; ///< from the minimum to the handle
};

QString vertical(int width, const Colours& colours = {});
QString horizontal(int height, const Colours& colours = {});

/// The sheet of the bare editor that shows a slider's value.
QString editor(const QColor& text);

} // namespace SliderStyle
