#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <thread>

class HidEndpoint;

/// The thread that reads a HID endpoint, from construction until it is stopped or the device goes away.
class ReportReader {
public:
    using ReportHandler = std::function<void(std::span<const quint8>)>;

    /// Both handlers run in the reader thread. `onLost` runs at most once, and never after a request to stop.
    ReportReader(std::shared_ptr<HidEndpoint> endpoint, ReportHandler onReport, std::function<void()> onLost);
    /// Waits for the thread, which looks up from a silent device twenty times a second.
    ~ReportReader();

    void requestStop() { mStopRequested = true; }

private:
    void run();

    const std::shared_ptr<HidEndpoint> mEndpoint;
    const ReportHandler mOnReport;
    const std::function<void()> mOnLost;
    std::atomic<bool> mStopRequested = false;
    std::thread mThread;
};
