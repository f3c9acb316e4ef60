#pragma once

#include "DeviceConnector.h"

#include <memory>

/// The program from its start to its end: brings the services up in the order in which they need one another, runs
/// the connector, and takes everything down again.
class Launcher {
public:
    /// What is done once in a process, right after the application object is made: the log, the fonts, the look, the
    /// single-instance guard, and the signals by which the system ends the program, which then end it as a quit does.
    /// If the program is running already, this ends the process, after a notice of its own when the running one does
    /// not answer. So does a start that cannot make the guard, after a notice that says why.
    static void prepareProcess();

    static DeviceConnector::ModelTable supportedModels();

    /// Initialises the settings and the device services. Nothing is shown yet.
    Launcher();
    ~Launcher();
    Q_DISABLE_COPY_MOVE(Launcher)

    DeviceConnector& connector() { return *mConnector; }

    /// Shows the connector and returns after the update check. For a caller that keeps the events flowing itself.
    void start(const DeviceConnector::ModelTable& models = supportedModels());

    /// Starts, runs the event loop until the program is told to quit, and returns its exit code.
    int run();

private:
    std::unique_ptr<DeviceConnector> mConnector;
};
