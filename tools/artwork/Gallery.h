#pragma once

#include <QDir>
#include <QImage>
#include <QStringList>

/// The folder of finished pictures and the resource list that names them. A failure ends the program.
class Gallery {
public:
    explicit Gallery(const QString& folder) : mFolder(folder) {}

    /// Adds the picture that the application will find under ":/" + name.
    void add(const QString& name, const QImage& image);
    void add(const QString& name, const QByteArray& contents);

    void writeResourceList() const;

private:
    void write(const QString& name, const QByteArray& contents) const;

    QDir mFolder;
    QStringList mNames;
};

QByteArray encodePng(const QImage& image);
