#pragma once

#include "ConsoleWindow.h"
#include "DeviceQ91.h"
#include "Q91EasyPage.h"
#include "Q91LivePage.h"
#include "Q91MobilePage.h"
#include "Q91Popups.h"
#include "Q91ProPage.h"
#include "Q91UpgradePage.h"
#include "Q91_PrivateWidget7.h"

/// The main window of the Q91. It shows the page of the operating mode that the device reports.
class MainWindow_Q91 : public ConsoleWindow {
    Q_OBJECT
public:
    /// A page's place in the stack, and what the setting "Q91/PageID" holds.
    enum PageID { PageUpgd, PageFcty, PageMble, PageLive, PageTyro, PageProf };

    explicit MainWindow_Q91(QWidget* parent = nullptr);

    void setPageToActive(MainWindow_Q91::PageID page);

protected:
    void onAuthResult(int result) override;
    QWidget* makeDeviceTab() override;

private:
    /// The pop-ups, joined to the device as they are built. The pages link their strips to them, and the device must
    /// hear a pop-up ahead of the strips that mirror it, so the pop-ups come before the pages in the initialiser list;
    /// a declaration out of that order is a compile error.
    struct JoinedPopups : Q91Popups {
        explicit JoinedPopups(MainWindow_Q91& window);
    };

    void chooseDisplayMode(const QString& mode);

    // The frame table, in Q91Frames.cpp.
    void routeFrames();
    void routeDeviceState();
    void routeInputs();
    void routeMixes();
    void routeEffects();
    void routeCompressor();
    void routeOutputs();
    void routeInputEqualizers();
    void routeHeadphoneEqualizer();

    DeviceQ91 mDevice;
    Q91_PrivateWidget7 mDeviceSettings;
    JoinedPopups mPopups;
    Q91UpgradePage mUpgrade;
    Q91MobilePage mMobile;
    Q91LivePage mLive;
    Q91EasyPage mEasy;
    Q91ProPage mPro;
};
