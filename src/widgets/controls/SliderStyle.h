#pragma once

#include <QColor>
#include <QString>

/// The style sheets of a QSlider with the console's handle, cut to the slider's thickness.
namespace SliderStyle {

struct Colours {
    QColor groove{0x33, 0x33, 0x33};
    QColor filled{0xCC, 0xCC, 0xCC}; ///< from the minimum to the handle
};

/// A slider that knows no value has no filled part, and leaves its handle's place for PagingSlider::showNoValue().
enum class Handle { Value, NoValue };

QString vertical(int width, const Colours& colours = {}, Handle handle = Handle::Value);
QString horizontal(int height, const Colours& colours = {}, Handle handle = Handle::Value);

/// The sheet of the bare editor that shows a slider's value.
QString editor(const QColor& text);

} // namespace SliderStyle
