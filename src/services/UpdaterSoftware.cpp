#include "UpdaterSoftware.h"

#include "BuildSettings.h"
#include "Installer.h"
#include "OwnFile.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

/// The program lies two folders deep in its bundle.
QString applicationBundle() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../..");
}

/// A disk image of the program is a few hundred megabytes at most, in well under this time on a slow line. The
/// progress page offers no way out, so a server that sends without end or a byte now and then is cut off.
constexpr qint64 largestImage = 512LL << 20;
constexpr std::chrono::minutes downloadDeadline{30};

/// The script that the installer runs, from the program's resources, into the update's own folder.
bool writeScript(const QString& path) {
    QFile script(":/Script/install.sh");
    if (!script.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = script.readAll();
    return OwnFile::write(path, [&text](QIODevice& file) { return file.write(text) == text.size(); });
}

} // namespace

UpdaterSoftware& UpdaterSoftware::instance() {
    static UpdaterSoftware updater;
    return updater;
}

UpdaterSoftware::UpdaterSoftware()
    : UpdaterBase("update.dmg", {.maxBytes = largestImage, .deadline = downloadDeadline}) {
    setCurrentVersion(BuildSettings::version);
}

void UpdaterSoftware::doUpdate(const QString& path) {
    std::shared_ptr<QTemporaryDir> folder = takeFolderOf(path);
    if (!folder)
        folder = std::make_shared<QTemporaryDir>();
    const InstallRequest request{folder->filePath("install.sh"), QFileInfo(path).absoluteFilePath(),
                                 applicationBundle()};
    if (!QFileInfo(path).isFile() || !writeScript(request.script) || !Platform::current().installer().start(request)) {
        // Not the download's failure: it was whole, and another would end here again.
        qWarning() << "Failed to start the installation of" << path;
        report("UpdateState", "Failed");
        return;
    }
    // The script clears its folder away. The reports that are still queued go out before the end.
    folder->setAutoRemove(false);
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
