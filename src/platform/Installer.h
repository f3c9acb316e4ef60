#pragma once

#include <QString>

struct InstallRequest {
    QString script;
    QString diskImage;
    /// The bundle of the running application, which the script replaces.
    QString application;
};

/// Starts the install script of a software update as a process that outlives the program.
class Installer {
public:
    virtual ~Installer() = default;

    virtual bool start(const InstallRequest& request) = 0;
};
