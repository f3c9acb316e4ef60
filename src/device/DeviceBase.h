#pragma once

#include "ReportReader.h"
#include "ReportSender.h"

#include <QObject>

/// A device's identity and its two threads, one reading the open HID device and one writing to it.
class DeviceBase : public QObject {
    Q_OBJECT
public:
    struct Identity {
        unsigned int vendorId;
        unsigned int productId;
        /// Firmware below this is offered an update even with automatic checks off. It does not fit 32 bits.
        QString minimumFirmwareVersion;
    };

    ~DeviceBase() override;

    unsigned int vendorId() const { return mIdentity.vendorId; }
    unsigned int productId() const { return mIdentity.productId; }
    QString minimumFirmwareVersion() const { return mIdentity.minimumFirmwareVersion; }

    /// Starts both threads on the device that USBHIDAPI has open.
    void start();
    /// Writes what is queued and ends both threads; afterwards nothing is read or sent. The HID device stays open.
    void stop();
    /// Stops, and closes the HID device that this object was started on. One that was opened since is left alone, so
    /// the object may be destroyed long after its successor has taken over.
    void close();
    /// Between start and stop.
    bool isRunning() const { return mReader != nullptr; }

signals:
    /// The device went away. Emitted once, in the reader thread, as its last act.
    void deviceDisconnected();

protected:
    /// `onReport` runs in the reader thread.
    DeviceBase(Identity identity, ReportReader::ReportHandler onReport, QObject* parent);

    void sendReport(const ReportSender::Report& report) { mSender.enqueue(report); }

private:
    const Identity mIdentity;
    const ReportReader::ReportHandler mOnReport;
    std::weak_ptr<HidEndpoint> mEndpoint;
    std::unique_ptr<ReportReader> mReader;
    ReportSender mSender;
};
