#include "OwnFile.h"

#include "PlainFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// A curve or a workspace is far smaller; a file chosen by mistake may be far larger.
constexpr qint64 chunkSize = 64 * 1024;

/// Names that collide this often are taken by somebody else on purpose.
constexpr int scratchAttempts = 16;

/// A scratch file is named ".<file>.scratch-" and a 64-bit number in base 36, padded to its 13 digits: a name that no
/// user gives a file, and that tells a scratch file of this file from that of any other.
constexpr qsizetype scratchDigits = 13;

QString scratchPrefix(const QFileInfo& target) {
    return '.' + target.fileName() + ".scratch-";
}

bool isScratchOf(const QString& name, const QString& prefix) {
    return name.size() == prefix.size() + scratchDigits && name.startsWith(prefix) &&
           std::ranges::all_of(name.sliced(prefix.size()), [](QChar digit) {
               return (digit >= u'0' && digit <= u'9') || (digit >= u'a' && digit <= u'z');
           });
}

/// A save holds a lock on its scratch file until the file has taken its place, so one that is not locked was left by
/// a save that was killed. Only a regular file of this user's is removed; what is opened is never followed.
void removeLeftScratch(const QFileInfo& target) {
    const QString prefix = scratchPrefix(target);
    const QDir folder(target.absolutePath());
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        if (!isScratchOf(name, prefix))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat named {};
        // Opening a device may act on it.
        if (lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid())
            continue;
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0)
            continue;
        struct stat opened {};
        // The name may have been given to another file between the look and the open.
        if (fstat(descriptor, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
            flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

/// A new file of its own in the folder, created exclusively so that nothing put there beforehand is opened, with the
/// mode that the file is to have from its first byte on, and locked while the save lasts. Returns its descriptor, or
/// -1.
int openScratch(QString& scratchPath, const QFileInfo& target, std::optional<mode_t> mode) {
    for (int attempt = 0; attempt < scratchAttempts; ++attempt) {
        const quint64 number = QRandomGenerator::global()->generate64();
        scratchPath = target.absolutePath() + '/' + scratchPrefix(target) +
                      QString::number(number, 36).rightJustified(scratchDigits, u'0');
        const QByteArray name = QFile::encodeName(scratchPath);
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode.value_or(0666));
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat status {};
        // The umask can only have narrowed the mode, so it is never wider than the file's, not even for a moment.
        if ((mode && fchmod(descriptor, *mode) != 0) || flock(descriptor, LOCK_EX) != 0 ||
            fstat(descriptor, &status) != 0) {
            ::close(descriptor);
            ::unlink(name.constData());
            return -1;
        }
        // Another save took it for a leftover between the open and the lock.
        if (status.st_nlink == 0) {
            ::close(descriptor);
            continue;
        }
        return descriptor;
    }
    return -1;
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
    std::optional<mode_t> mode;
    if (struct stat status{}; lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        if (!target.isWritable())
            return false;
        mode = status.st_mode & 0777;
    }
    removeLeftScratch(target);
    QString scratchPath;
    const int descriptor = openScratch(scratchPath, target, mode);
    if (descriptor < 0)
        return false;
    QFile scratch;
    if (!scratch.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        QFile::remove(scratchPath);
        return false;
    }
    const bool written =
        fill(scratch) && scratch.flush() && ::fsync(descriptor) == 0 && scratch.error() == QFileDevice::NoError;
    // Still locked as it takes the file's place, so that no other save takes it for a leftover.
    const bool replaced = written && moveOver(scratchPath, path);
    if (!replaced)
        QFile::remove(scratchPath);
    scratch.close();
    return replaced;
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
