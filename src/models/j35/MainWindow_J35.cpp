#include "MainWindow_J35.h"

#include <QSettings>

namespace {

/// How the device answers the authentication. The Game mode is served by the Pro page.
enum OperatingMode { Game = 1, ProAudio = 2, HiFi = 3 };

constexpr char pageKey[] = "J35/PageID";

constexpr int inputBands = 4;
constexpr int headphoneBands = 10;

} // namespace

MainWindow_J35::MainWindow_J35(QWidget* parent)
    : ConsoleWindow(J35ProPage::model, parent), mPro(mDevice, initPopups()) {
    attachDevice(mDevice, slotOf(mDevice, &DeviceJ35::in_fieldHead_attributeChanged));
    setUpDeviceSettings(mDeviceSettings);
    for (Page* page : std::initializer_list<Page*>{&factoryPage(), &mGame, &mPro, &mHiFi})
        addPage(*page);
    showPage(PageProf);
    routeFrames();

    if (QSettings settings; !settings.contains(pageKey))
        settings.setValue(pageKey, int(PageProf));
}

/// Before the page is built, so that the device hears a pop-up ahead of the strip that mirrors it.
J35Popups& MainWindow_J35::initPopups() {
    const auto addPair = [this](auto& pair, const QString& name, auto deviceSlot) {
        addPopup(pair[0], name + "_IN1", slotOf(mDevice, deviceSlot));
        addPopup(pair[1], name + "_IN2", slotOf(mDevice, deviceSlot));
    };
    addPopup(mPopups.ducking, "Ducking", slotOf(mDevice, &DeviceJ35::in_Ducking_attributeChanged));
    addPair(mPopups.equalizers, "EQ", &DeviceJ35::in_Equalizer_attributeChanged);
    addPopup(mPopups.equalizerHeadphones, "EQ_HP", slotOf(mDevice, &DeviceJ35::in_Equalizer_attributeChanged));
    addPair(mPopups.compressors, "Compressor", &DeviceJ35::in_Compressor_attributeChanged);
    addPair(mPopups.expanders, "Expander", &DeviceJ35::in_Expander_attributeChanged);
    addPair(mPopups.noiseReductions, "Denoise", &DeviceJ35::in_Denoise_attributeChanged);

    for (EqualizerS1M2& equalizer : mPopups.equalizers)
        equalizer.setEqualizerBands(inputBands);
    mPopups.equalizerHeadphones.setEqualizerBands(headphoneBands);
    return mPopups;
}

void MainWindow_J35::onAuthResult(int result) {
    if (result == EndpointClosed)
        setPageToActive(PageFcty);
    else if (result == Game || result == ProAudio)
        setPageToActive(PageProf);
    else if (result == HiFi)
        setPageToActive(PageHiFi);
}
