/*
 * Makes a program start at login through a desktop entry in the user's autostart folder. The file
 * name comes from the given name alone, so remove needs the name that add was given.
 */
#include "XdgLoginItems.h"

#include "OwnFile.h"
#include "PlainFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QDir autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString entryPath(const QString& name) {
    // "My App" gives "my-app.desktop".
    return autostartFolder().filePath(name.toLower().replace(' ', '-') + ".desktop");
}

QString escapedValue(QString text) {
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
}

/// One word of a command line, whatever the path holds.
QString quotedArgument(QString path) {
    // The backslash has to come first, or those added for the other characters would be doubled.
    for (const char special : {'\\', '"', '`', '$'})
        path.replace(special, QString('\\') + special);
    return '"' + path.replace('%', "%%") + '"';
}

} // namespace

bool XdgLoginItems::add(const QString& name, const QString& program) {
    // Both values go in with one arg() call, so a "%2" within the name is not taken for a place
    // marker.
    const QByteArray entry = QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n")
                                 .arg(escapedValue(name), escapedValue(quotedArgument(program)))
                                 .toUtf8();
    const QString path = entryPath(name);
    // A link is no entry of ours, whatever it leads to: it is replaced.
    if (QFile present; !QFileInfo(path).isSymLink() && PlainFile::open(present, path) && present.readAll() == entry)
        return true;
    return autostartFolder().mkpath(".") &&
           OwnFile::write(path, [&entry](QIODevice& file) { return file.write(entry) == entry.size(); });
}

bool XdgLoginItems::remove(const QString& name) {
    const QFileInfo entry(entryPath(name));
    // exists() follows links, so a dangling one shows only through isSymLink(). No entry at all
    // counts as success.
    return !(entry.exists() || entry.isSymLink()) || QFile::remove(entry.filePath());
}
