/*
 * Finds the SVG files below a folder and adds each to the gallery, unchanged or rendered as PNG or
 * ICO. addDrawings collects the paths, and addDrawing loads a file and decides by its name what to
 * make of it. A file that cannot be read or parsed ends the program.
 */
#include "Drawings.h"

#include "Gallery.h"

#include <QDataStream>
#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace {

QImage render(QSvgRenderer& drawing, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

/// An ICO file is a directory of square pictures, each of which may be a whole PNG file.
QByteArray renderIcon(QSvgRenderer& drawing) {
    constexpr std::array sides{256, 128, 64, 48, 32, 24, 16};
    // Seven sides give 6 + 16 * 7 = 118 bytes, which is also the offset of the first picture.
    constexpr int directorySize = 6 + 16 * sides.size();

    QByteArray directory;
    QByteArray pictures;
    QDataStream out(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sides.size());
    for (const int side : sides) {
        const QByteArray png = encodePng(render(drawing, {side, side}));
        // A side of 256 does not fit into a byte and becomes 0, which is how the format writes
        // 256. The offset is right only because the picture is appended after its entry is
        // written.
        out << quint8(side) << quint8(side) << quint16(0) << quint16(1) << quint16(32) << quint32(png.size())
            << quint32(directorySize + pictures.size());
        pictures += png;
    }
    return directory + pictures;
}

void addDrawing(Gallery& gallery, const QString& path, const QString& name) {
    QFile file(path);
    // An unreadable file leaves the source empty, which the validity check below then rejects.
    const QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QSvgRenderer drawing(source);
    if (!drawing.isValid())
        qFatal("%s is not a valid drawing", qPrintable(path));

    // Drops ".svg", so "logo.png.svg" becomes "logo.png".
    const QString renderedName = name.chopped(4);
    if (renderedName.endsWith(".png"))
        gallery.add(renderedName, render(drawing, drawing.defaultSize()));
    else if (renderedName.endsWith(".ico"))
        gallery.add(renderedName, renderIcon(drawing));
    else
        gallery.add(name, source);
}

} // namespace

void addDrawings(Gallery& gallery, const QString& folder) {
    QStringList paths;
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(files.next());
    // The iterator promises no order, so sorting keeps the resource list the same from run to run.
    paths.sort();
    for (const QString& path : paths)
        addDrawing(gallery, path, QDir(folder).relativeFilePath(path));
}
