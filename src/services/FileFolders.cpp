#include "FileFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

namespace {

/// Qt's file dialog keeps a state of its own (its last folder, its side bar, its view) in a settings file of Qt's,
/// `QtProject.conf` in the user's settings folder, which it writes with a lock beside it as it closes, and through
/// a link. Our dialogs start where this file says, so the program has no use for it, and it is written nowhere: Qt's
/// settings of the user are given a folder below a device, where no file can ever be made, by root neither. The
/// dialog then starts from its defaults at every run.
void keepDialogStateUnwritten() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QHash<FileFolders::Kind, QString>& lastFolders() {
    static QHash<FileFolders::Kind, QString> folders;
    return folders;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(keepDialogStateUnwritten)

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
