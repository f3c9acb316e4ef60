#pragma once

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>

/// A program that runs for as long as this object lives, and no longer than the test.
class Daemon : public QProcess {
public:
    static constexpr int patienceMs = 20'000;

    /// Waits for the first line of its output, if it writes one when it is ready.
    Daemon(const QString& program, const QStringList& arguments, bool tellsWhenReady = true) {
        setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        setStandardErrorFile(nullDevice());
        start(program, arguments);
        if (!tellsWhenReady && !waitForStarted(patienceMs))
            qFatal("%s did not start: %s", qPrintable(program), qPrintable(errorString()));
        while (tellsWhenReady && !canReadLine()) {
            if (!waitForReadyRead(patienceMs))
                qFatal("%s did not start: %s", qPrintable(program), qPrintable(errorString()));
        }
    }

    Daemon(const Daemon&) = delete;
    Daemon& operator=(const Daemon&) = delete;

    ~Daemon() override {
        terminate();
        waitForFinished();
    }
};

/// An X server of the test's own, for Qt and for every program that the test starts after it.
class OwnXServer {
public:
    explicit OwnXServer(const QString& screen)
        : mServer("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}) {
        qputenv("DISPLAY", ':' + mServer.readLine().trimmed());
        qputenv("QCC_TEST_PLATFORM", "xcb");
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // stay out of the desktop that runs the tests
    }

private:
    Daemon mServer;
};
