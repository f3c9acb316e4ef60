/*
 * Assembles the window: it attaches the device, fills the page stack, joins the pop-ups to the
 * device's slots and routes the frames. After that the device's answer to the authentication
 * decides which page is active.
 */
#include "MainWindow_J35.h"

#include "SettingsStore.h"

namespace {

/// How the device answers the authentication. The Game mode is served by the Pro page.
enum OperatingMode { Game = 1, ProAudio = 2, HiFi = 3 };

constexpr char pageKey[] = "J35/PageID";

constexpr int inputBands = 4;
constexpr int headphoneBands = 10;

} // namespace

MainWindow_J35::MainWindow_J35(QWidget* parent)
    : ConsoleWindow(J35ProPage::model, parent), mPopups(*this), mPro(mDevice, mPopups) {
    attachDevice(mDevice, slotOf(mDevice, &DeviceJ35::in_fieldHead_attributeChanged));
    setUpDeviceSettings(mDeviceSettings);
    // The order must match PageID, whose values are places in the stack.
    for (Page* page : std::initializer_list<Page*>{&factoryPage(), &mGame, &mPro, &mHiFi})
        addPage(*page);
    showPage(PageProf);
    routeFrames();

    // Writes the default only where no page is stored yet, so an existing choice survives the
    // start.
    if (!SettingsStore::contains(pageKey))
        SettingsStore::setValue(pageKey, int(PageProf));
}

/// Of the window, only its base and its device are built yet.
MainWindow_J35::JoinedPopups::JoinedPopups(MainWindow_J35& window) {
    DeviceJ35& device = window.mDevice;
    // Gives both inputs' pop-ups the same device slot; only the names, such as "EQ_IN1" and
    // "EQ_IN2", tell them apart.
    const auto addPair = [&window, &device](auto& pair, const QString& name, auto deviceSlot) {
        window.addPopup(pair[0], name + "_IN1", slotOf(device, deviceSlot));
        window.addPopup(pair[1], name + "_IN2", slotOf(device, deviceSlot));
    };
    window.addPopup(ducking, "Ducking", slotOf(device, &DeviceJ35::in_Ducking_attributeChanged));
    addPair(equalizers, "EQ", &DeviceJ35::in_Equalizer_attributeChanged);
    window.addPopup(equalizerHeadphones, "EQ_HP", slotOf(device, &DeviceJ35::in_Equalizer_attributeChanged));
    addPair(compressors, "Compressor", &DeviceJ35::in_Compressor_attributeChanged);
    addPair(expanders, "Expander", &DeviceJ35::in_Expander_attributeChanged);
    addPair(noiseReductions, "Denoise", &DeviceJ35::in_Denoise_attributeChanged);

    for (EqualizerS1M2& equalizer : equalizers)
        equalizer.setEqualizerBands(inputBands);
    equalizerHeadphones.setEqualizerBands(headphoneBands);
}

// A result that matches none of the cases leaves the current page as it is.
void MainWindow_J35::onAuthResult(int result) {
    if (result == EndpointClosed)
        setPageToActive(PageFcty);
    else if (result == Game || result == ProAudio)
        setPageToActive(PageProf);
    else if (result == HiFi)
        setPageToActive(PageHiFi);
}
