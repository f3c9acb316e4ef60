#pragma once

#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

/// Writes a workspace of a page ("Q91/Live") as someone may have typed it, and makes it the one that the page opens
/// first.
inline bool writeWorkspace(const QString& page, const QString& name, const QByteArray& groups) {
    const QString prefix = page.section('/', 0, 0) + '_' + page.section('/', 1) + '_';
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Workspace/" + page);
    QFile file(folder.filePath(prefix + name + ".ini"));
    if (!folder.mkpath(".") || !file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header =
        "[ConfigFileHeader]\nCreateDate=2026-03-14 20:15:00\nCreateUser=ada\nDeviceName=" + prefix.chopped(1).toUtf8() +
        "\n\n";
    SettingsStore::setValue(page.section('/', 0, 0) + '/' + prefix + "Workspace", name);
    return file.write(header + groups) == header.size() + groups.size();
}
