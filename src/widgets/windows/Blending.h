#pragma once

#include <QRegion>

class QWidget;

/// Where the desktop does not blend windows (an X11 display without a compositor), whatever a window leaves
/// transparent shows black: its shadow's margin, and the corners around a rounded body. There, a window draws no
/// margin, lays an opaque ground under its body, and leaves its corners out of its shape.
namespace Blending {

/// Whether the desktop blends now; it can start or stop doing so while the program runs.
bool active();

/// A rounded body as a window's shape. Its edge is stepped, which no shape can avoid.
QRegion roundedShape(const QRect& body, qreal radius);

/// For a pop-up list or menu whose style sheet rounds its corners: each time it is shown or resized, cuts them from
/// its shape unless the desktop blends. The pop-up keeps WA_TranslucentBackground for desktops that do.
void cutCornersUnlessBlended(QWidget* popup, qreal radius);

} // namespace Blending
