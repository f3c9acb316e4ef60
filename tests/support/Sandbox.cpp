#include "Sandbox.h"

#include "GlobalFont.h"

#include <QDir>

Sandbox::Sandbox(int& argc, char* argv[]) {
    if (!mHome.isValid())
        qFatal("Cannot create a temporary folder: %s", qPrintable(mHome.errorString()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        QDir(mHome.path()).mkdir(variable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(mHome.filePath(variable)));
    }
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QCC_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication::setAttribute(Qt::AA_Use96Dpi);

    mApplication = std::make_unique<QApplication>(argc, argv);
    if (!GlobalFont::load(GlobalFont::embeddedFiles()))
        qFatal("The fonts are not embedded");
}
