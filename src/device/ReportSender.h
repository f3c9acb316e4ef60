#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <thread>

class HidEndpoint;

/// The send queue, and the thread that writes it to a HID endpoint in order.
///
/// Reports that are queued before the first start wait for it. After a stop or a failed write they are turned away,
/// because nobody would ever take them.
class ReportSender {
public:
    /// The report id and fifteen bytes.
    using Report = std::array<quint8, 16>;

    ReportSender();
    ~ReportSender();

    void start(std::shared_ptr<HidEndpoint> endpoint);
    void enqueue(const Report& report);
    /// Returns when everything queued has been written, or when the device has taken nothing for a second.
    void stop();

private:
    /// Shared with the thread, so that one which hangs in a write can be left behind.
    class Queue;

    std::shared_ptr<Queue> mQueue;
    std::thread mThread;
};
