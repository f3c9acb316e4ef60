#pragma once

#include <QTimer>

#include <functional>
#include <memory>

class MainWindow_Base;

/// Owns the main window, and destroys it only when none of its code is running.
///
/// A window asks for its end from inside its own signal, and its device may be unplugged under any of its dialogs.
/// deleteLater() would fire in the dialog's event loop; this waits until control is back in the loop in which the
/// window was made. It cannot see QCoreApplication::processEvents(), which a window therefore must not call.
class MainWindowHolder {
public:
    MainWindowHolder();
    ~MainWindowHolder();
    Q_DISABLE_COPY_MOVE(MainWindowHolder)

    /// Null when there is none. A retired window is still there until it is destroyed.
    MainWindow_Base* window() const { return mWindow.get(); }

    void hold(std::unique_ptr<MainWindow_Base> window);

    /// Retires the window at once, and calls `afterwards` when it has been destroyed.
    void release(std::function<void()> afterwards = {});

    /// For the end of the program, when no event loop runs any more.
    void destroyNow();

private:
    void destroyIfIdle();

    std::unique_ptr<MainWindow_Base> mWindow;
    std::function<void()> mAfterwards;
    QTimer mIdleCheck;
    int mHomeLoopLevel = 0;
};
