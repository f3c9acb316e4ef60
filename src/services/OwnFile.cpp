#include "OwnFile.h"

#include "PlainFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

/// A curve or a workspace is far smaller; a file chosen by mistake may be far larger.
constexpr qint64 chunkSize = 64 * 1024;

} // namespace

bool OwnFile::isOwn(const QString& path) {
    const QFileInfo file(path);
    if (!file.isSymLink())
        return true;
    const QFileInfo target(file.canonicalFilePath());
    return target.isFile() && target.absolutePath() == file.absoluteDir().canonicalPath();
}

bool OwnFile::replaceWithCopy(const QString& path, const QString& original) {
    QFile source;
    if (!PlainFile::open(source, original))
        return false;
    // QSaveFile would write to where a link leads.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    for (QByteArray chunk; !(chunk = source.read(chunkSize)).isEmpty();) {
        if (copy.write(chunk) != chunk.size())
            return false;
    }
    return source.error() == QFile::NoError && copy.commit();
}

bool OwnFile::dropForeignLink(const QString& path) {
    return isOwn(path) || QFile::remove(path);
}
