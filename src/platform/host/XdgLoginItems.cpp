#include "XdgLoginItems.h"

#include "PlainFile.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QDir autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString entryPath(const QString& name) {
    return autostartFolder().filePath(name.toLower().replace(' ', '-') + ".desktop");
}

QString escapedValue(QString text) {
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
}

/// One word of a command line, whatever the path holds.
QString quotedArgument(QString path) {
    for (const char special : {'\\', '"', '`', '$'})
        path.replace(special, QString('\\') + special);
    return '"' + path.replace('%', "%%") + '"';
}

} // namespace

bool XdgLoginItems::add(const QString& name, const QString& program) {
    const QByteArray entry = QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n")
                                 .arg(escapedValue(name), escapedValue(quotedArgument(program)))
                                 .toUtf8();
    if (QFile present; PlainFile::open(present, entryPath(name)) && present.readAll() == entry)
        return true;

    QSaveFile file(entryPath(name));
    return autostartFolder().mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(entry) == entry.size() &&
           file.commit();
}

bool XdgLoginItems::remove(const QString& name) {
    return !QFile::exists(entryPath(name)) || QFile::remove(entryPath(name));
}
