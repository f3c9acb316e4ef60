#include "DebugManager.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

constexpr QSize smallestConsole(800, 500);

/// The program runs for days; the console forgets its oldest lines.
constexpr int mostConsoleLines = 10000;

/// Keeps the console alive while another thread posts to it. Posting can itself log.
std::recursive_mutex consoleMutex;

const char* prefixOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return "[Debug]\t ";
    case QtInfoMsg:
        return "[Info]\t ";
    case QtWarningMsg:
        return "[Warning]\t ";
    case QtCriticalMsg:
        return "[Critical] ";
    case QtFatalMsg:
        break;
    }
    return "[Fatal]\t ";
}

void handleMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    std::fprintf(stderr, "%s%s\n", prefixOf(type), qUtf8Printable(message));

    // Queued from the GUI thread too, because the message may come out of the console's own code.
    const std::scoped_lock lock(consoleMutex);
    if (QPlainTextEdit* console = DebugManager::mConsole) {
        QMetaObject::invokeMethod(
            console, [console, message] { console->appendPlainText(message); }, Qt::QueuedConnection);
    }
}

void replaceConsole(QPlainTextEdit* console) {
    std::unique_lock lock(consoleMutex);
    const QPlainTextEdit* previous = std::exchange(DebugManager::mConsole, console);
    lock.unlock();
    delete previous;
}

} // namespace

QPlainTextEdit* DebugManager::mConsole = nullptr;

void DebugManager::installMessageHandler() {
    if (!mConsole) {
        auto* console = new QPlainTextEdit;
        console->setWindowTitle("Debug information");
        console->setMinimumSize(smallestConsole);
        console->setReadOnly(true);
        console->setMaximumBlockCount(mostConsoleLines);
        replaceConsole(console);
        qAddPostRoutine([] { replaceConsole(nullptr); });
    }
    qInstallMessageHandler(handleMessage);
}
