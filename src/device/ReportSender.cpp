/*
 * Hands reports through a locked queue to a thread that writes them one by one. stop() closes the
 * queue and waits while the thread empties it; the thread ends by abandoning the queue, which is
 * the sign that stop() waits for. If the device stalls, stop() abandons the queue itself and
 * leaves the thread behind.
 */
#include "ReportSender.h"

#include "HidBus.h"
#include "LinkThread.h"

#include <QDebug>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr auto stallLimit = 1s;

} // namespace

class ReportSender::Queue {
public:
    void push(const Report& report) {
        const std::scoped_lock lock(mMutex);
        if (mClosed)
            return;
        mReports.push_back(report);
        mChanged.notify_all();
    }

    /// Waits for the oldest report. There is none once the queue is closed and empty.
    std::optional<Report> take() {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mClosed || !mReports.empty(); });
        if (mReports.empty())
            return std::nullopt;
        const Report report = mReports.front();
        mReports.pop_front();
        return report;
    }

    /// Drops what is left and accepts no more. Returns false when that had been done before.
    bool abandon() {
        const std::scoped_lock lock(mMutex);
        mClosed = true;
        mReports.clear();
        mChanged.notify_all();
        // The first caller gets true. When stop() has given up before, the thread gets false and
        // does not warn a second time.
        return !std::exchange(mAbandoned, true);
    }

    /// Accepts no more, and waits for the thread to abandon the queue for as long as the queue keeps shrinking.
    bool drain() {
        std::unique_lock lock(mMutex);
        mClosed = true;
        mChanged.notify_all();
        size_t left = mReports.size();
        // The limit starts anew each round: 5 reports left and then 3 goes on waiting, 3 and still
        // 3 gives up.
        while (!mChanged.wait_for(lock, stallLimit, [this] { return mAbandoned; })) {
            if (std::exchange(left, mReports.size()) == mReports.size())
                return false;
        }
        return true;
    }

    bool isClosed() {
        const std::scoped_lock lock(mMutex);
        return mClosed;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Report> mReports;
    bool mClosed = false;
    bool mAbandoned = false;
};

ReportSender::ReportSender() : mQueue(std::make_shared<Queue>()) {}

ReportSender::~ReportSender() {
    stop();
}

void ReportSender::start(std::shared_ptr<HidEndpoint> endpoint) {
    Q_ASSERT(!mThread.joinable());
    if (mQueue->isClosed())
        mQueue = std::make_shared<Queue>();

    // The thread captures its own shares and not `this`, so it can go on after the sender is gone.
    mThread = startLinkThread("qcc-sender", [queue = mQueue, endpoint = std::move(endpoint)] {
        std::optional<Report> report = queue->take();
        while (report && endpoint->write(*report) >= 0)
            report = queue->take();
        // abandon() comes first because it has to run however the loop ended. A report still held
        // here is one whose write failed.
        if (queue->abandon() && report)
            qWarning("ReportSender::start //failed to write to the device; the rest of the queue is dropped");
    });
}

void ReportSender::enqueue(const Report& report) {
    mQueue->push(report);
}

void ReportSender::stop() {
    if (!mThread.joinable())
        return;
    if (mQueue->drain()) {
        mThread.join();
        return;
    }
    qWarning("ReportSender::stop //the device takes no more reports; the rest is dropped");
    // With the queue emptied, the thread ends by itself once its write returns.
    mQueue->abandon();
    mThread.detach();
}
