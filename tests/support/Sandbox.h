#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

/// The application object of a test, a screenshot or a benchmark: with the program's fonts, with a home folder of
/// its own, so that the user's settings and workspaces are out of reach, and without a display unless
/// QCC_TEST_PLATFORM names one of Qt's platform plug-ins: offscreen, on a screen of 3840 by 2160, where the main window
/// fits at every scale. Its platform is the simulation, with nothing plugged in.
class Sandbox {
public:
    Sandbox(int& argc, char* argv[]);
    ~Sandbox();

private:
    QTemporaryDir mHome;
    std::unique_ptr<QApplication> mApplication;
};
