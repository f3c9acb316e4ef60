#pragma once

#include "ConsoleWindow.h"
#include "DeviceJ35.h"
#include "J35BlankPages.h"
#include "J35Popups.h"
#include "J35ProPage.h"
#include "J35_PrivateWidget4.h"

/// The main window of the J35. No device name selects it until the connector is given the model "J35".
class MainWindow_J35 : public ConsoleWindow {
    Q_OBJECT
public:
    /// A page's place in the stack.
    enum PageID { PageFcty, PageGame, PageProf, PageHiFi };

    explicit MainWindow_J35(QWidget* parent = nullptr);

    void setPageToActive(MainWindow_J35::PageID page) { activatePage(page); }

protected:
    void onAuthResult(int result) override;
    /// The tree scrolls by itself.
    QWidget* makeDeviceTab() override { return &mDeviceSettings; }

private:
    /// The pop-ups, joined to the device as they are built. The page links its strips to them, and the device must
    /// hear a pop-up ahead of the strip that mirrors it, so the pop-ups come before the page in the initialiser list;
    /// a declaration out of that order is a compile error.
    struct JoinedPopups : J35Popups {
        explicit JoinedPopups(MainWindow_J35& window);
    };

    // The frame table, in J35Frames.cpp. Inputs count from 0.
    void routeFrames();
    void routeMicrophone(size_t input);
    void routeOtgInput();
    void routeOutputs();
    void routeMixes();
    void routeInputEqualizer(size_t input);
    void routeHeadphoneEqualizer();
    void routeProcessors(size_t input);
    void routeDucking();
    void routeEffectPanel();

    DeviceJ35 mDevice;
    J35_PrivateWidget4 mDeviceSettings;
    JoinedPopups mPopups;
    J35GamePage mGame;
    J35ProPage mPro;
    J35HiFiPage mHiFi;
};
