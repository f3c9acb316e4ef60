/*
 * Polls the active device on a timer and signals only the values that differ from those last
 * reported. The table of reported values is the sole memory between polls, and stop() empties it.
 */
#include "USBAudioManager.h"

#include "USBAudioAPI.h"

namespace {

constexpr int PollIntervalMs = 500;

} // namespace

USBAudioManager& USBAudioManager::instance() {
    static USBAudioManager manager;
    return manager;
}

USBAudioManager::USBAudioManager() {
    mTimer.setInterval(PollIntervalMs);
    connect(&mTimer, &QTimer::timeout, this, &USBAudioManager::poll);
}

void USBAudioManager::start() {
    mTimer.start();
    poll();
}

void USBAudioManager::stop() {
    mTimer.stop();
    mReported.clear();
}

void USBAudioManager::poll() {
    const USBAudioAPI& audio = USBAudioAPI::mInstance;
    report("SampleRate", audio.getSampleRateOfActiveDevice());
    report("BufferSize", audio.getBufferSizeOfActiveDevice());
    report("SafeMode", audio.getSafeModeOfActiveDevice());
}

void USBAudioManager::report(const QString& attribute, unsigned value) {
    const auto reported = mReported.constFind(attribute);
    // A missing entry differs from a stored 0, so a first value of 0 is reported too.
    if (reported != mReported.constEnd() && *reported == value)
        return;
    mReported.insert(attribute, value);
    emit attributeChanged(attribute, QString::number(value));
}
