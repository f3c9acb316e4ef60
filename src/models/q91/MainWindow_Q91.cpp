#include "MainWindow_Q91.h"

#include "ScrollArea.h"
#include "SettingsStore.h"
#include "StoredControl.h"
#include "StoredNumber.h"

namespace {

/// How the device answers the authentication.
enum OperatingMode { Mobile = 1, LiveStreaming = 2, ProAudio = 3 };

/// Which of its two pages the Live-streaming mode showed last.
constexpr char pageKey[] = "Q91/PageID";

constexpr char easyMode[] = "Easy mode";

constexpr int inputBands = 4;
constexpr int headphoneBands = 10;

/// What the device-settings list calls a page; null for one that belongs to no mode.
const char* displayMode(MainWindow_Q91::PageID page) {
    constexpr const char* modes[] = {nullptr,  nullptr,         "Mobile mode", "Live streaming mode",
                                     easyMode, "Pro audio mode"};
    return modes[page];
}

} // namespace

MainWindow_Q91::MainWindow_Q91(QWidget* parent)
    : ConsoleWindow(Q91Channels::model, parent), mPopups(*this), mMobile(mDevice, mPopups), mLive(mDevice, mPopups),
      mEasy(mDevice), mPro(mDevice, mPopups) {
    attachDevice(mDevice, slotOf(mDevice, &DeviceQ91::in_Others_attributeChanged));
    setUpDeviceSettings(mDeviceSettings);
    for (Page* page : std::initializer_list<Page*>{&mUpgrade, &factoryPage(), &mMobile, &mLive, &mEasy, &mPro})
        addPage(*page);
    showPage(PageMble);
    routeFrames();

    onAttribute(mDeviceSettings, "DisplayMode", *this, [this](const QString& mode) { chooseDisplayMode(mode); });
    onAttribute(mEasy.menu, "Professional", *this, [this](const QString&) { setPageToActive(PageLive); });
    // What the interface then does not report, the page no longer knows.
    connect(&mDevice, &DeviceQ91::settingsRecalled, this, &StoredControl::forgetAllListed);

    if (!SettingsStore::contains(pageKey))
        SettingsStore::setValue(pageKey, int(PageLive));
}

/// Of the window, only its base and its device are built yet.
MainWindow_Q91::JoinedPopups::JoinedPopups(MainWindow_Q91& window) {
    DeviceQ91& device = window.mDevice;
    const TripleHandler equalizerSlot = slotOf(device, &DeviceQ91::in_Equalizer_attributeChanged);
    window.addPopup(ducking, "Ducking", slotOf(device, &DeviceQ91::in_Others_attributeChanged));
    window.addPopup(equalizerIn1, "EQ_IN1", equalizerSlot);
    window.addPopup(equalizerIn2, "EQ_IN2", equalizerSlot);
    window.addPopup(equalizerHeadphones, "EQ_HP", equalizerSlot);
    window.addPopup(compressor, "Compressor", slotOf(device, &DeviceQ91::in_Compressor_attributeChanged));
    equalizerIn1.setEqualizerBands(inputBands);
    equalizerIn2.setEqualizerBands(inputBands);
    equalizerHeadphones.setEqualizerBands(headphoneBands);
}

QWidget* MainWindow_Q91::makeDeviceTab() {
    return new ScrollArea<Q91_PrivateWidget7>(&mDeviceSettings, nullptr);
}

void MainWindow_Q91::onAuthResult(int result) {
    if (result == EndpointClosed)
        setPageToActive(PageFcty);
    else if (result == Mobile)
        setPageToActive(PageMble);
    else if (result == LiveStreaming)
        // A page that is no whole number is the Live page.
        setPageToActive(StoredNumber::toInt(SettingsStore::value(pageKey)) == PageTyro ? PageTyro : PageLive);
    else if (result == ProAudio)
        setPageToActive(PageProf);
}

void MainWindow_Q91::setPageToActive(PageID page) {
    if (page == PageLive || page == PageTyro)
        SettingsStore::setValue(pageKey, int(page));
    // The Mobile mode has a single playback pair.
    mPopups.ducking.setPlayback3_4BackIsVisible(page != PageMble);
    // No other page's workspace holds its values, so one turn of a dial would send zeros for all the rest.
    if (page != PageMble && page != PageLive) {
        mPopups.ducking.setRestoreFlag(false);
        mPopups.ducking.hide();
    }
    if (const char* mode = displayMode(page))
        mDeviceSettings.setDisplayMode(mode);
    activatePage(page);
}

/// A mode of the device changes no page here: the device answers with its new mode, as it does an authentication.
void MainWindow_Q91::chooseDisplayMode(const QString& mode) {
    if (mode == easyMode) {
        setPageToActive(PageTyro);
        hideSettings();
    } else {
        mDevice.in_Others_attributeChanged(mDeviceSettings.objectName(), "FirmwareSelected", mode);
    }
}
