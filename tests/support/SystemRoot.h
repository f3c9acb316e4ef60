#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

/// What the kernel shows of USB devices and sound cards, for the host platform to find under QCC_SYSTEM_ROOT.
class SystemRoot {
public:
    SystemRoot() { qputenv("QCC_SYSTEM_ROOT", QFile::encodeName(mFolder.path())); }

    /// The folder of a device. The bus only has a link to it.
    static QString folderOf(const QString& port) { return "sys/devices/usb/" + port; }

    void addDevice(const QString& port, const QByteArray& maker, const QByteArray& product, const QString& function) {
        write(folderOf(port) + "/manufacturer", maker + '\n');
        write(folderOf(port) + "/product", product + '\n');
        write(folderOf(port) + '/' + port + ":1.0/" + function + "/uevent", {});
        QVERIFY(QDir().mkpath(QFileInfo(linkOf(port)).path()));
        QVERIFY(QFile::link(mFolder.filePath(folderOf(port)), linkOf(port)));
    }

    void removeDevice(const QString& port) { QVERIFY(QFile::remove(linkOf(port))); }

    void write(const QString& path, const QByteArray& content) {
        QVERIFY(QDir(mFolder.path()).mkpath(QFileInfo(path).path()));
        QFile file(mFolder.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    /// Leaves a link that leads nowhere, because permissions would not stop the superuser.
    void makeUnreadable(const QString& path) {
        const QString entry = mFolder.filePath(path);
        QVERIFY(QFileInfo(entry).isDir() ? QDir(entry).removeRecursively() : QFile::remove(entry));
        QVERIFY(QFile::link(mFolder.filePath("nowhere"), entry));
    }

private:
    QString linkOf(const QString& port) const { return mFolder.filePath("sys/bus/usb/devices/" + port); }

    QTemporaryDir mFolder;
};
