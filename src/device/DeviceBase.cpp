#include "DeviceBase.h"

#include "USBHIDAPI.h"

#include <QDebug>

DeviceBase::DeviceBase(Identity identity, ReportReader::ReportHandler onReport, QObject* parent)
    : QObject(parent), mIdentity(std::move(identity)), mOnReport(std::move(onReport)) {}

DeviceBase::~DeviceBase() {
    close();
}

void DeviceBase::start() {
    stop();
    const std::shared_ptr<HidEndpoint> endpoint = USBHIDAPI::device();
    if (!endpoint) {
        qWarning("DeviceBase::start //no device is open");
        return;
    }
    mEndpoint = endpoint;
    mReader = std::make_unique<ReportReader>(endpoint, mOnReport, [this] { emit deviceDisconnected(); });
    mSender.start(endpoint);
}

void DeviceBase::stop() {
    if (!isRunning())
        return;
    // The reader hears of it first: the last frame in the queue may be the one that makes the device restart.
    mReader->requestStop();
    mSender.stop();
    mReader.reset();
}

void DeviceBase::close() {
    stop();
    if (mEndpoint.lock() == USBHIDAPI::device())
        USBHIDAPI::closeDevice();
}
