#pragma once

#include <QPixmap>

/// An SVG drawing stretched to a size, sharp at the given device pixel ratio. Null when the file is no valid SVG.
QPixmap renderSvg(const QString& path, QSize size, qreal pixelRatio);

/// The same for small pictures that many widgets show: each size is rendered once.
QPixmap sharedSvg(const QString& path, QSize size, qreal pixelRatio);
