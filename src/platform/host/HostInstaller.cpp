/*
 * Checks that the tools and the application bundle are there, then leaves the update to a detached
 * script.
 */
#include "HostInstaller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

bool HostInstaller::start(const InstallRequest& request) {
    for (const char* tool : {"hdiutil", "ditto", "codesign", "open"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            qWarning() << "Cannot install the update: this system has no" << tool;
            return false;
        }
    }
    if (!request.application.endsWith(".app")) {
        qWarning() << "Cannot install the update:" << request.application << "is no application bundle";
        return false;
    }
    // The script receives the disk image, the application and this program's process id, in that
    // order. True means only that bash was started.
    return QProcess::startDetached("/bin/bash", {request.script, request.diskImage, request.application,
                                                 QString::number(QCoreApplication::applicationPid())});
}
