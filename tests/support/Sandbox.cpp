#include "Sandbox.h"

#include "AppLook.h"
#include "AppSettingsSubject.h"
#include "GlobalFont.h"
#include "simulated/SimulatedPlatform.h"

#include <QDir>

Sandbox::Sandbox(int& argc, char* argv[]) {
    if (!mHome.isValid())
        qFatal("Cannot create a temporary folder: %s", qPrintable(mHome.errorString()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        QDir(mHome.path()).mkdir(variable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(mHome.filePath(variable)));
    }
    // A screen on which the main window fits at every scale, unless the test asks for another.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QCC_TEST_PLATFORM", "offscreen:configfile=" QCC_SOURCE_DIR
                                                                         "/tests/support/any-scale-screen.json")
                                   .toUtf8());
    // Holds for child processes too, and for a platform that is chosen afresh. Its interface starts fresh.
    qputenv("QCC_SIMULATE", "pro");
    qunsetenv("QCC_SIMULATION_STATE");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");

    mApplication = std::make_unique<QApplication>(argc, argv);
    AppLook::apply();
    Platform::install(std::make_shared<SimulatedPlatform>(SimulationSetup{.pluggedIn = false}));
    if (!GlobalFont::load(GlobalFont::embeddedFiles()))
        qFatal("The fonts are not embedded");
    AppSettingsSubject::mInstance.init();
}

Sandbox::~Sandbox() {
    // Whatever the platform keeps running has to end before the application object does.
    Platform::install(nullptr);
}
