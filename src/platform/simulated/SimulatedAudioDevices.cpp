/*
 * Answers for the simulated interface by its name, and only while its stage is Application. The
 * queries go through isListed(), so any other name gets an empty list or 0. Each setter tests the
 * wanted value against the list for that name, so an unlisted device refuses every value without a
 * check of its own.
 */
#include "SimulatedAudioDevices.h"

#include "SimulatedInterface.h"

namespace {

// Leaves `current` as it was when `wanted` is not on offer.
bool choose(unsigned& current, unsigned wanted, const QList<unsigned>& supported) {
    if (!supported.contains(wanted))
        return false;
    current = wanted;
    return true;
}

} // namespace

QStringList SimulatedAudioDevices::names() const {
    const QString name = mDevice.productName();
    return isListed(name) ? QStringList{name} + mOtherDevices : mOtherDevices;
}

QList<unsigned> SimulatedAudioDevices::sampleRates(const QString& name) const {
    return isListed(name) ? QList<unsigned>{44100, 48000, 88200, 96000, 176400, 192000} : QList<unsigned>{};
}

unsigned SimulatedAudioDevices::sampleRate(const QString& name) const {
    // The stored rate outlives a restart of the interface; it is merely hidden while the device is
    // not listed.
    return isListed(name) ? mSampleRate : 0;
}

bool SimulatedAudioDevices::setSampleRate(const QString& name, unsigned rate) {
    return mSettable && choose(mSampleRate, rate, sampleRates(name));
}

QList<unsigned> SimulatedAudioDevices::bufferSizes(const QString& name) const {
    return isListed(name) ? QList<unsigned>{32, 64, 128, 256, 512, 1024, 2048} : QList<unsigned>{};
}

unsigned SimulatedAudioDevices::bufferSize(const QString& name) const {
    return isListed(name) ? mBufferSize : 0;
}

bool SimulatedAudioDevices::setBufferSize(const QString& name, unsigned size) {
    return mSettable && choose(mBufferSize, size, bufferSizes(name));
}

bool SimulatedAudioDevices::isListed(const QString& name) const {
    return name == mDevice.productName() && mDevice.stage() == SimulatedInterface::Stage::Application;
}
