#include "MainWindowHolder.h"

#include "FreeMemory.h"
#include "MainWindow_Base.h"

#include <QPixmapCache>
#include <QThread>

#include <utility>

namespace {

constexpr int idleCheckIntervalMs = 5;

} // namespace

MainWindowHolder::MainWindowHolder() {
    mIdleCheck.setInterval(idleCheckIntervalMs);
    mIdleCheck.callOnTimeout([this] { destroyIfIdle(); });
}

MainWindowHolder::~MainWindowHolder() {
    destroyNow();
}

void MainWindowHolder::hold(std::unique_ptr<MainWindow_Base> window) {
    mWindow = std::move(window);
    mHomeLoopLevel = QThread::currentThread()->loopLevel();
}

void MainWindowHolder::release(std::function<void()> afterwards) {
    mAfterwards = std::move(afterwards);
    if (mWindow)
        mWindow->retire();
    mIdleCheck.start();
}

void MainWindowHolder::destroyNow() {
    mIdleCheck.stop();
    if (mWindow)
        mWindow->retire();
    mWindow.reset();
}

void MainWindowHolder::destroyIfIdle() {
    if (mWindow && QThread::currentThread()->loopLevel() > mHomeLoopLevel) {
        // The code that came back from a cancelled dialog may have opened the next one.
        mWindow->retire();
        return;
    }
    destroyNow();
    // The program may now wait in the tray for days, and the window and its scaled pictures were most of its heap.
    QPixmapCache::clear();
    returnFreeMemory();
    if (const auto afterwards = std::exchange(mAfterwards, {}))
        afterwards();
}
