#include "UpdateWorker.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace {

/// The thread that both updaters share.
class Worker {
public:
    Worker() {
        mThread.setObjectName("qcc-updater");
        mContext->moveToThread(&mThread);
        QObject::connect(&mThread, &QThread::finished, mContext, &QObject::deleteLater);
        mThread.start();
    }

    ~Worker() {
        mThread.quit();
        mThread.wait();
    }

    QObject* context() const { return mContext; }

private:
    QThread mThread;
    QObject* mContext = new QObject;
};

std::unique_ptr<Worker> worker;

} // namespace

void UpdateWorker::post(std::function<void(QObject* parent)> job) {
    if (!worker) {
        worker = std::make_unique<Worker>();
        qAddPostRoutine([] { worker.reset(); });
    }
    QObject* context = worker->context();
    QMetaObject::invokeMethod(
        context, [context, job = std::move(job)] { job(context); }, Qt::QueuedConnection);
}
