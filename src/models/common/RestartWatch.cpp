/*
 * Polls the audio API on one timer in two phases, each with its own deadline: first until the
 * device has gone, then until it can be made active by name.
 */
#include "RestartWatch.h"

#include "USBAudioAPI.h"

namespace {

using namespace std::chrono_literals;

constexpr auto pollInterval = 10ms;
constexpr auto leaveLimit = 990ms;

} // namespace

RestartWatch::RestartWatch() {
    mPoll.setInterval(pollInterval);
    mPoll.callOnTimeout(this, &RestartWatch::poll);
}

void RestartWatch::start(const QString& deviceName) {
    mDeviceName = deviceName;
    mAwaitsLeaving = true;
    mDeadline.setRemainingTime(leaveLimit);
    mPoll.start();
}

void RestartWatch::poll() {
    if (mAwaitsLeaving) {
        // A device that never goes offline ends this phase after 990 ms and is tried at once
        // below.
        if (USBAudioAPI::mInstance.isDeviceOnline() && !mDeadline.hasExpired())
            return;
        mAwaitsLeaving = false;
        mDeadline.setRemainingTime(mReturnLimit);
    }
    if (USBAudioAPI::mInstance.setDeviceToActiveByName(mDeviceName)) {
        // Stopped before the signal, so that a receiver may call start() again.
        mPoll.stop();
        emit returned();
    } else if (mDeadline.hasExpired()) {
        mPoll.stop();
        emit lost();
    }
}
