#include "UpdateWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdlib>
#include <memory>

namespace {

/// The thread that both updaters share.
class Worker {
public:
    Worker() {
        mThread.setObjectName("qcc-updater");
        mContext->moveToThread(&mThread);
        mThread.start();
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        // The jobs that wait behind the one in hand are skipped. Behind them, the work that outlasts its job (a
        // download, a fetch) is deleted on its own thread, which then ends.
        mThread.requestInterruption();
        QMetaObject::invokeMethod(
            mContext,
            [this] {
                qDeleteAll(mContext->children());
                mThread.quit();
            },
            Qt::QueuedConnection);
        if (!mThread.wait(QDeadlineTimer(UpdateWorker::flashPatience))) {
            // The application cannot be taken down under a thread that runs, and a firmware that has not been
            // written in all this time will not be. The interface waits in its bootloader for another try.
            qCritical("The firmware update has not ended in %lld minutes; the program ends without it",
                      qint64(UpdateWorker::flashPatience.count()));
            std::_Exit(EXIT_FAILURE);
        }
        delete mContext;
    }

    QObject* context() const { return mContext; }

private:
    QThread mThread;
    QObject* mContext = new QObject;
};

std::unique_ptr<Worker> worker;

} // namespace

void UpdateWorker::post(std::function<void(QObject* parent)> job) {
    static const bool stopsWithTheApplication = [] {
        qAddPostRoutine(stop);
        return true;
    }();
    (void)stopsWithTheApplication;
    if (!worker)
        worker = std::make_unique<Worker>();
    QObject* context = worker->context();
    QMetaObject::invokeMethod(
        context,
        [context, job = std::move(job)] {
            if (!QThread::currentThread()->isInterruptionRequested())
                job(context);
        },
        Qt::QueuedConnection);
}

void UpdateWorker::stop() {
    worker.reset();
}
