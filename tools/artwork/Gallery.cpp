/*
 * Writes finished pictures to the output folder and remembers their names for a Qt resource list.
 * Images are encoded as PNG and then take the same way as raw bytes. The list names only what has
 * been added so far, so it has to be written last.
 */
#include "Gallery.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

void Gallery::add(const QString& name, const QImage& image) {
    add(name, encodePng(image));
}

void Gallery::add(const QString& name, const QByteArray& contents) {
    // Without this check a second file would silently replace the first.
    if (mNames.contains(name))
        qFatal("Two pictures are named %s", qPrintable(name));
    write(name, contents);
    mNames.append(name);
}

void Gallery::writeResourceList() const {
    QString list = "<RCC>\n<qresource>\n";
    for (const QString& name : mNames)
        list += "<file>" + name + "</file>\n";
    list += "</qresource>\n</RCC>\n";
    write("pictures.qrc", list.toUtf8());
}

void Gallery::write(const QString& name, const QByteArray& contents) const {
    QFile file(mFolder.absoluteFilePath(name));
    // A name may contain folders, which open() would not create.
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("Cannot write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
}

QByteArray encodePng(const QImage& image) {
    QBuffer buffer;
    if (!image.save(&buffer, "PNG"))
        qFatal("Cannot encode a picture");
    return buffer.data();
}
