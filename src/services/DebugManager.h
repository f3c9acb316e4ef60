#pragma once

class QPlainTextEdit;

/// Sends every log message to the standard error stream and to a hidden console window.
class DebugManager {
public:
    /// Needs the application object. Messages may then come from any thread.
    static void installMessageHandler();

    /// Null before the handler is installed and after the application has gone.
    static QPlainTextEdit* mConsole;
};
