#include "SimulatedPlatform.h"

#include "SimulatedImage.h"
#include "WindowBlending.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSystemTrayIcon>

namespace {

constexpr const char* NewerFirmware = "74.02.33.36.23";
constexpr std::chrono::milliseconds WatchableBlockTime{12};

} // namespace

SimulatedPlatform::SimulatedPlatform(const SimulationSetup& setup)
    : mDevice(std::make_shared<SimulatedInterface>(setup)), mHid(mDevice, setup.livePage), mAudioDevices(*mDevice),
      mBootloader(std::make_shared<SimulatedBootloader>(mDevice)),
      mUpdateServer(mDevice->productName(), mDevice->firmwareVersion()) {}

void SimulatedPlatform::offerNewerFirmware(bool alsoAsFile) {
    mUpdateServer.offerFirmware(NewerFirmware);
    mBootloader->setBlockTime(WatchableBlockTime);
    if (!alsoAsFile)
        return;
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QSaveFile file(folder.filePath(SimulatedImage::fileName(mDevice->productName(), NewerFirmware)));
    if (folder.mkpath(".") && file.open(QIODevice::WriteOnly) &&
        file.write(SimulatedImage::file(mDevice->productName(), NewerFirmware)) > 0 && file.commit())
        qInfo().noquote() << "Firmware for the simulated interface:" << file.fileName();
}

bool SimulatedPlatform::hasTray() {
    return mTray.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

bool SimulatedPlatform::blendsWindows() {
    return mBlending.has_value() ? *mBlending : desktopBlendsWindows();
}
