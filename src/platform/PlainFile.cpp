#include "PlainFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Whether the place holds the folder or the file no longer. An empty one holds nothing to keep.
bool setAside(const QString& path, bool isFolder, const char* place) {
    const char* what = isFolder ? "folder" : "file";
    if (isFolder ? QDir().rmdir(path) : (QFileInfo(path).size() == 0 && QFile::remove(path))) {
        qWarning("%s was an empty %s, and was removed", place, what);
        return true;
    }
    // Qt renames nothing over what bears the new name.
    for (int number = 1; number <= 99; ++number) {
        const QString aside = path + '.' + QString::number(number);
        if (QDir().rename(path, aside)) {
            qWarning("%s was a %s, and was moved to %s", place, what, qPrintable(aside));
            return true;
        }
        if (!QFileInfo::exists(aside))
            break;
    }
    return false;
}

enum class Target { FileOrNowhere, Other, Unknown };

/// A link that leads nowhere opens nothing, and so blocks nothing. One whose end cannot be looked at, in a folder that
/// this user may not enter or through too many links, may lead to a file all the same.
Target targetOf(const QByteArray& name) {
    struct stat target {};
    if (stat(name.constData(), &target) == 0)
        return S_ISREG(target.st_mode) ? Target::FileOrNowhere : Target::Other;
    return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? Target::FileOrNowhere : Target::Unknown;
}

} // namespace

bool PlainFile::open(QFile& file, const QString& path, QString* why) {
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    // Opening a device may act on it, so what is plainly none is not opened at all.
    struct stat status {};
    if (stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return fail("it is no regular file");
    // Without O_NONBLOCK, the open of a FIFO swapped in meanwhile would wait for a writer.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return fail(qt_error_string(errno));
    const auto closeAndFail = [&](const QString& reason) {
        ::close(descriptor);
        return fail(reason);
    };
    if (fstat(descriptor, &status) != 0)
        return closeAndFail(qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return closeAndFail("it is no regular file");
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return closeAndFail(qt_error_string(errno));
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return closeAndFail(file.errorString());
    return true;
}

namespace {

enum class Entry { Clear, Folder, File, Other, Unknown };

Entry entryAt(const QByteArray& name, const PlainFile::Rule& rule) {
    using PlainFile::Folder;
    struct stat entry {};
    if (lstat(name.constData(), &entry) != 0)
        // What cannot be named, Qt cannot open either.
        return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? Entry::Clear : Entry::Unknown;
    if (S_ISREG(entry.st_mode))
        return rule.file == PlainFile::File::Kept ? Entry::Clear : Entry::File;
    if (S_ISLNK(entry.st_mode) && rule.link == PlainFile::Link::KeptToAFile) {
        switch (targetOf(name)) {
        case Target::FileOrNowhere:
            return Entry::Clear;
        case Target::Unknown:
            return Entry::Unknown;
        case Target::Other:
            return Entry::Other;
        }
    }
    if (S_ISDIR(entry.st_mode))
        return rule.folder == Folder::Harmless ? Entry::Clear : Entry::Folder;
    return Entry::Other;
}

} // namespace

bool PlainFile::isClear(const QString& path, const Rule& rule) {
    return entryAt(QFile::encodeName(path), rule) == Entry::Clear;
}

bool PlainFile::clearPlace(const QString& path, const Rule& rule) {
    const QByteArray name = QFile::encodeName(path);
    const Entry entry = entryAt(name, rule);
    if (entry == Entry::Clear)
        return true;
    // Only what surely is no regular file is cleared.
    if (entry == Entry::Unknown) {
        qWarning("%s cannot be looked at (%s), and was left as it is", rule.place, qPrintable(qt_error_string(errno)));
        return false;
    }
    if (entry == Entry::Folder)
        return rule.folder == Folder::SetAside && setAside(path, true, rule.place);
    if (entry == Entry::File)
        return setAside(path, false, rule.place);
    if (::unlink(name.constData()) != 0)
        return false;
    qWarning("%s was no file, and was removed", rule.place);
    return true;
}

bool PlainFile::clearRemovalLocks(const QString& lock, const Rule& rule) {
    // Qt looks at the next only while there is a file at this one, and no name is longer than a few hundred bytes.
    for (QString path = lock + ".rmlock"; QFile::encodeName(QFileInfo(path).fileName()).size() <= NAME_MAX;
         path += ".rmlock") {
        if (!clearPlace(path, rule))
            return false;
        if (!QFileInfo::exists(path))
            return true;
    }
    return true;
}
