#pragma once

#include "DfuLink.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

/// The audio-device service: which interfaces are connected, the settings of the active one, the way to their
/// bootloaders, and the arithmetic of their gains. Only the arithmetic may be used outside the GUI thread.
class USBAudioAPI {
public:
    static USBAudioAPI mInstance;

    /// 0 dB as a linear gain in the device's fixed point.
    static constexpr long long UnityGain = 1LL << 25;

    /// A level in dB as a linear gain, cut towards zero. It is 0 at or below `floor` and for a level that is not a
    /// number, and stops growing at 2^53, so that sums of gains still fit 64 bits.
    static long long LogToGain(double dB, double floor);
    /// A linear gain as a level in dB; -90 for a gain of 0 or less.
    static double GainToLog(long long gain);

    /// Loads the DFU library. Whether that worked is told by checkApiVersion().
    void init(const QString& libraryPath = defaultLibraryPath());
    static QString defaultLibraryPath();
    bool checkApiVersion() const { return mDfuApi != nullptr; }
    /// The interfaces are class compliant and need no driver.
    bool checkDriver() const { return true; }

    /// The vendor and product ids, in hexadecimal, by which devices in their bootloader are recognised.
    void modifyDevicePIDList(const QList<std::pair<QString, QString>>& ids);
    DfuLink dfuLink() const;

    /// One entry for each connected device, whether it plays audio or waits in its bootloader.
    QList<QString> getNameOfAllDevice() const;
    /// Fills `names` with those that are listed more than once, sorted.
    bool isDeviceDuplicate(QList<QString>& names) const;
    /// The name is kept even when no such device is listed.
    bool setDeviceToActiveByName(const QString& name);
    bool isDeviceOnline() const;

    QList<unsigned> getSampleRateOfActiveDeviceSupported() const;
    unsigned getSampleRateOfActiveDevice() const;
    bool setSampleRateOfActiveDevice(unsigned rate);

    QList<unsigned> getBufferSizeOfActiveDeviceSupported() const;
    unsigned getBufferSizeOfActiveDevice() const;
    bool setBufferSizeOfActiveDevice(unsigned frames);

    /// Safe mode belongs to a driver, and there is none.
    bool getSafeModeOfActiveDevice() const { return false; }
    bool setSafeModeOfActiveDevice(bool) { return true; }

private:
    USBAudioAPI() = default;
    Q_DISABLE_COPY_MOVE(USBAudioAPI)

    const QccDfuApi* mDfuApi = nullptr;
    std::vector<QccDfuIds> mDfuIds;
    QString mActiveDevice;
};
