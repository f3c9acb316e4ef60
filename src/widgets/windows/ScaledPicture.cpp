/*
 * Looks the picture up in QPixmapCache under a key made of all the inputs, and only on a miss
 * decodes, crops, scales and stores it.
 */
#include "ScaledPicture.h"

#include <QPixmapCache>

QPixmap scaledPicture(const QString& path, QSize size, double pixelRatio, const QRect& part) {
    const QString key = path + QString::asprintf(" %d,%d,%dx%d to %dx%d@%g", part.x(), part.y(), part.width(),
                                                 part.height(), size.width(), size.height(), pixelRatio);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;

    // QPixmap keeps what it decodes in the same cache.
    const QPixmap whole(path);
    if (whole.isNull() || size.isEmpty())
        return {};
    // An empty part makes copy() take the whole picture.
    scaled = whole.copy(part).scaled(size * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
