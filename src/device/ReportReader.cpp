#include "ReportReader.h"

#include "HidBus.h"
#include "LinkThread.h"

#include <array>

using namespace std::chrono_literals;

namespace {

constexpr size_t inputReportSize = 16;
constexpr auto readTimeout = 50ms;

/// A device that is told to restart can be gone before its owner has got round to stopping the link. That is no
/// disconnection, so the owner is given this long.
constexpr auto restartGrace = 100ms;

} // namespace

ReportReader::ReportReader(std::shared_ptr<HidEndpoint> endpoint, ReportHandler onReport, std::function<void()> onLost)
    : mEndpoint(std::move(endpoint)), mOnReport(std::move(onReport)), mOnLost(std::move(onLost)),
      mThread(startLinkThread("qcc-reader", [this] { run(); })) {}

ReportReader::~ReportReader() {
    requestStop();
    mThread.join();
}

void ReportReader::run() {
    std::array<quint8, inputReportSize> report{};
    int length = 0;
    while (length >= 0 && !mStopRequested) {
        length = mEndpoint->read(report, readTimeout);
        if (length > 0)
            mOnReport(std::span(report).first(length));
    }

    if (!mStopRequested)
        std::this_thread::sleep_for(restartGrace);
    if (!mStopRequested)
        mOnLost();
}
