/*
 * Gives tests a scratch folder, deleted with the object, and helpers that write, read and name
 * files in it.
 */
#pragma once

#include <QFile>
#include <QTemporaryDir>

/// A temporary folder of files to import and export.
class TextFiles {
public:
    QString path(const QString& name) const { return mFolder.filePath(name); }

    /// Returns the file's path.
    QString write(const QByteArray& content, const QString& name = "import.txt") const {
        QFile file(path(name));
        // Aborts the run, so no test goes on with a file cut short.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("Cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // A file that cannot be opened reads as empty.
    static QString read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir mFolder;
};
