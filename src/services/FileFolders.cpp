#include "FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace {

QHash<FileFolders::Kind, QString>& lastFolders() {
    static QHash<FileFolders::Kind, QString> folders;
    return folders;
}

} // namespace

QString FileFolders::startFor(Kind kind) {
    for (const QString& folder :
         {lastFolders().value(kind), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void FileFolders::remember(Kind kind, const QString& path) {
    if (!path.isEmpty())
        lastFolders().insert(kind, QFileInfo(path).absolutePath());
}
