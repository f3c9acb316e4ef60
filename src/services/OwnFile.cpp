#include "OwnFile.h"

#include "PlainFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>

#include <unistd.h>

namespace {

/// A curve or a workspace is far smaller; a file chosen by mistake may be far larger.
constexpr qint64 chunkSize = 64 * 1024;

/// Names that collide this often are taken by somebody else on purpose.
constexpr int scratchAttempts = 16;

/// A new file of its own in the folder: created exclusively, so that nothing put there beforehand is opened.
bool openScratch(QFile& scratch, const QFileInfo& target) {
    for (int attempt = 0; attempt < scratchAttempts; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
        scratch.setFileName(target.absolutePath() + "/." + target.fileName() + '.' + suffix);
        if (scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        const QFileInfo taken(scratch.fileName());
        if (!taken.exists() && !taken.isSymLink())
            return false;
    }
    return false;
}

/// rename(2) replaces a link itself, never what it leads to.
bool moveOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

} // namespace

bool OwnFile::isOwn(const QString& path) {
    const QFileInfo file(path);
    if (!file.isSymLink())
        return true;
    const QFileInfo target(file.canonicalFilePath());
    return target.isFile() && target.absolutePath() == file.absoluteDir().canonicalPath();
}

bool OwnFile::write(const QString& path, const std::function<bool(QIODevice&)>& fill) {
    const QFileInfo target(path);
    const bool isFile = target.isFile() && !target.isSymLink();
    if (isFile && !target.isWritable())
        return false;
    QFile scratch;
    if (!openScratch(scratch, target))
        return false;
    const bool written = fill(scratch) && scratch.flush() && ::fsync(scratch.handle()) == 0 &&
                         (!isFile || scratch.setPermissions(target.permissions()));
    scratch.close();
    if (written && scratch.error() == QFileDevice::NoError && moveOver(scratch.fileName(), path))
        return true;
    scratch.remove();
    return false;
}

bool OwnFile::replaceWithCopy(const QString& path, const QString& original) {
    QFile source;
    if (!PlainFile::open(source, original))
        return false;
    return write(path, [&source](QIODevice& copy) {
        for (QByteArray chunk; !(chunk = source.read(chunkSize)).isEmpty();) {
            if (copy.write(chunk) != chunk.size())
                return false;
        }
        return source.error() == QFile::NoError;
    });
}

bool OwnFile::createEmpty(const QString& path) {
    // O_CREAT with O_EXCL: fails on anything of that name, a dangling link too, and so never truncates.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool OwnFile::dropForeignLink(const QString& path) {
    return isOwn(path) || QFile::remove(path);
}
