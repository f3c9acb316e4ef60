/*
 * Draws an SVG file into a transparent pixmap, and can share the result through QPixmapCache.
 */
#include "SvgPixmap.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QPixmap renderSvg(const QString& path, QSize size, qreal pixelRatio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return {};

    QPixmap pixmap(size * pixelRatio);
    // Set before the painter opens, so that it draws in logical units: 24 by 24 at ratio 1.5 fills
    // 36 by 36 pixels.
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF({}, size));
    return pixmap;
}

QPixmap sharedSvg(const QString& path, QSize size, qreal pixelRatio) {
    const QString key = path + QStringLiteral(" %1 %2 %3").arg(size.width()).arg(size.height()).arg(pixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderSvg(path, size, pixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}
