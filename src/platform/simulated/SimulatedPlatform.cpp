/*
 * Gives the program a computer whose buses, audio devices and update server are built around one
 * SimulatedInterface. Questions about the desktop go to the real one where no answer has been set.
 */
#include "SimulatedPlatform.h"

#include "OwnFile.h"
#include "SimulatedImage.h"
#include "WindowBlending.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QSystemTrayIcon>

namespace {

constexpr const char* NewerFirmware = "74.02.33.36.23";
constexpr std::chrono::milliseconds WatchableBlockTime{12};

} // namespace

// mDevice has to stay the first member, since others are built from it. It has read its state file
// by the time the server asks for the version.
SimulatedPlatform::SimulatedPlatform(const SimulationSetup& setup)
    : mDevice(std::make_shared<SimulatedInterface>(setup)), mHid(mDevice), mAudioDevices(*mDevice),
      mBootloader(std::make_shared<SimulatedBootloader>(mDevice)),
      mUpdateServer(mDevice->productName(), mDevice->firmwareVersion()), mLivePage(setup.livePage) {}

QVariantMap SimulatedPlatform::settingsAtStart() {
    if (mLivePage == SimulationSetup::RememberedPage)
        return {};
    return {{"Q91/PageID", static_cast<int>(mLivePage)}};
}

void SimulatedPlatform::offerNewerFirmware(bool alsoAsFile) {
    mUpdateServer.offerFirmware(NewerFirmware);
    mBootloader->setBlockTime(WatchableBlockTime);
    if (!alsoAsFile)
        return;
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString path = folder.filePath(SimulatedImage::fileName(mDevice->productName(), NewerFirmware));
    const QByteArray image = SimulatedImage::file(mDevice->productName(), NewerFirmware);
    // A failure here costs only the file and its log line; the server's offer stands.
    if (folder.mkpath(".") &&
        OwnFile::write(path, [&image](QIODevice& file) { return file.write(image) == image.size(); }))
        qInfo().noquote() << "Firmware for the simulated interface:" << path;
}

bool SimulatedPlatform::hasTray() {
    // mTray starts out true, so the real desktop's answer counts only after setTray(std::nullopt).
    return mTray.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

bool SimulatedPlatform::blendsWindows() {
    return mBlending.has_value() ? *mBlending : desktopBlendsWindows();
}
