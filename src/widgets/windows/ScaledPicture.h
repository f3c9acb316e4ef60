#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

/// A picture, or a part of it, smoothly scaled to fill a size on a screen of the given pixel ratio.
/// The result is cached and shared by all who ask for the same, so this is cheap enough for a paint event.
QPixmap scaledPicture(const QString& path, QSize size, double pixelRatio, const QRect& part = {});
