#include "MainWindowHolder.h"

#include "FreeMemory.h"
#include "MainWindow_Base.h"

#include <QComboBox>
#include <QFrame>
#include <QPixmapCache>
#include <QThread>

#include <utility>

namespace {

constexpr int idleCheckIntervalMs = 5;

/// Qt's style sheets keep what they work out for a combo box's list, a widget that they never style, under the list's
/// address, and never forget it: each window left some 20 kB behind. What they keep for a widget that they style goes
/// with the widget, and a widget with a sheet of its own is styled. So each list gets one as its window goes, which
/// names nothing; it is polished first, since Qt polishes again only what was polished.
void releaseStylesOfLists(const QWidget& window) {
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        for (QFrame* list : box->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (list->inherits("QComboBoxPrivateContainer") && list->styleSheet().isEmpty()) {
                list->ensurePolished();
                list->setStyleSheet("* {}");
            }
        }
    }
}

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
    if (mWindow) {
        mWindow->retire();
        releaseStylesOfLists(*mWindow);
    }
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
