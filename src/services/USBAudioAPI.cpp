/*
 * Answers for the active audio device, which it knows only by name, by passing each request to the
 * platform's audio devices. The list of names joins these with the devices waiting in their
 * bootloader, so a device can count as online and still have no sample rate to set. The ids given
 * to modifyDevicePIDList() reach the bootloader search through dfuLink(), which builds a new link
 * on each call.
 */
#include "USBAudioAPI.h"

#include "AudioDevices.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SilenceDb = -90.0;
constexpr double LargestGain = 0x1p53;
/// The platform tells only that a setting failed; this stands for its status code in the log.
constexpr int FailureStatus = -1;

AudioDevices& audioDevices() {
    return Platform::current().audioDevices();
}

} // namespace

// Constructed before main() and so before the application object, which is why the library is
// loaded in init() and not in the constructor.
USBAudioAPI USBAudioAPI::mInstance;

long long USBAudioAPI::LogToGain(double dB, double floor) {
    // NaN fails every comparison, so it needs its own test before the cast to an integer, which is
    // undefined for it.
    if (std::isnan(dB) || dB <= floor)
        return 0;
    // 0 dB gives 33554432 and 20 dB ten times that, 335544320. The cap takes hold at about 168.6
    // dB and also catches infinity.
    return static_cast<long long>(std::min(std::pow(10.0, dB / 20.0) * UnityGain, LargestGain));
}

double USBAudioAPI::GainToLog(long long gain) {
    return gain <= 0 ? SilenceDb : 20.0 * std::log10(static_cast<double>(gain) / UnityGain);
}

void USBAudioAPI::init(const QString& libraryPath) {
    mDfuApi = DfuLink::loadLibrary(libraryPath);
}

QString USBAudioAPI::defaultLibraryPath() {
    return QCoreApplication::applicationDirPath() + "/../Frameworks/libqccdfu.so";
}

void USBAudioAPI::modifyDevicePIDList(const QList<std::pair<QString, QString>>& ids) {
    mDfuIds.clear();
    // Ids are read in base 16, so "1A2B" becomes 6699; a text that is no such number, or exceeds
    // 16 bits, becomes 0.
    for (const auto& [vendorId, productId] : ids)
        mDfuIds.push_back({vendorId.toUShort(nullptr, 16), productId.toUShort(nullptr, 16)});
}

DfuLink USBAudioAPI::dfuLink() const {
    return {mDfuApi, Platform::current().dfuBus(), mDfuIds};
}

QList<QString> USBAudioAPI::getNameOfAllDevice() const {
    return audioDevices().names() + dfuLink().bootloaderNames();
}

bool USBAudioAPI::isDeviceDuplicate(QList<QString>& names) const {
    const QStringList listed = getNameOfAllDevice();
    names = listed;
    // Counting goes by the untouched copy: A, A, B leaves A, A here, and then a single A.
    names.removeIf([&listed](const QString& name) { return listed.count(name) == 1; });
    names.removeDuplicates();
    names.sort();
    return !names.isEmpty();
}

bool USBAudioAPI::setDeviceToActiveByName(const QString& name) {
    mActiveDevice = name;
    return isDeviceOnline();
}

bool USBAudioAPI::isDeviceOnline() const {
    return getNameOfAllDevice().contains(mActiveDevice);
}

QList<unsigned> USBAudioAPI::getSampleRateOfActiveDeviceSupported() const {
    return audioDevices().sampleRates(mActiveDevice);
}

unsigned USBAudioAPI::getSampleRateOfActiveDevice() const {
    return audioDevices().sampleRate(mActiveDevice);
}

bool USBAudioAPI::setSampleRateOfActiveDevice(unsigned rate) {
    // Asks the audio devices alone, since a device in its bootloader is online but has no rate.
    if (!audioDevices().names().contains(mActiveDevice))
        qWarning() << "Failed to get AudioObjectID for device" << mActiveDevice;
    else if (!getSampleRateOfActiveDeviceSupported().contains(rate))
        qWarning() << "Sample rate" << rate << "is not supported by the active device";
    else if (!audioDevices().setSampleRate(mActiveDevice, rate))
        qWarning() << "Failed to set sample rate for device" << mActiveDevice << "with error" << FailureStatus;
    else
        return true;
    return false;
}

QList<unsigned> USBAudioAPI::getBufferSizeOfActiveDeviceSupported() const {
    return audioDevices().bufferSizes(mActiveDevice);
}

unsigned USBAudioAPI::getBufferSizeOfActiveDevice() const {
    return audioDevices().bufferSize(mActiveDevice);
}

bool USBAudioAPI::setBufferSizeOfActiveDevice(unsigned frames) {
    if (audioDevices().setBufferSize(mActiveDevice, frames))
        return true;
    qWarning("【USBAudioAPI::setBufferSizeOfActiveDevice】 设置BufferSize失败，错误码: %d", FailureStatus);
    return false;
}
