#pragma once

#include "DeviceType1.h"
#include "DeviceVersions.h"
#include "FactoryPage.h"
#include "FrameRouter.h"
#include "LoadingOverlay.h"
#include "MainWindow_Base.h"
#include "RestartWatch.h"
#include "Wiring.h"

class ModePage;
class PopupWindow;
class QStackedWidget;
class SettingsWindow;

/// What the main windows of all models are made of: a stack of pages, the settings window, the pop-ups, the road of
/// frames from the device, and the hand-over of updates to the connector.
///
/// A model's constructor attaches its device, adds its pop-ups and pages, and fills the frame table.
class ConsoleWindow : public MainWindow_Base {
    Q_OBJECT
public:
    ~ConsoleWindow() override;

    DeviceType1& device() const { return *mDevice; }

    /// Waits for the device after it has been told to restart for a firmware update.
    RestartWatch& restartWatch() { return mRestartWatch; }

    /// Whether a main window whose pages are this wide, in a frame of this size, lies within an area at a scale.
    static bool fitsArea(int widest, QSize frame, const QRect& area, double factor);

public slots:
    void in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame);

protected:
    ConsoleWindow(const QString& model, QWidget* parent);

    /// `settingsSlot` is the slot that hears the workspace service and the settings pages.
    void attachDevice(DeviceType1& device, const TripleHandler& settingsSlot);

    /// Appends a page, which stays the caller's, to the stack.
    void addPage(Page& page);
    FactoryPage& factoryPage() { return mFactoryPage; }
    const QList<ModePage*>& modePages() const { return mModePages; }

    /// Only shows the page: for what the window holds before the device has answered.
    void showPage(int index);
    /// Shows the page, binds it to its workspaces and asks the device for its state.
    void activatePage(int index);

    /// Names a pop-up, joins it to the device, and lets it follow language, scale, closing and minimising.
    void addPopup(PopupWindow& popup, const QString& name, const TripleHandler& deviceSlot);

    /// Names the model's page of the settings window, and joins it to the settings slot.
    template <typename DeviceSettings>
    void setUpDeviceSettings(DeviceSettings& page) {
        page.setName("SettingsDevice");
        page.setFont(GlobalFont::font());
        listen(page, mSettingsSlot);
        AppSettingsSubject::mInstance.addObserver(&page);
    }

    /// What the settings window shows in its second tab. Called when that window is first opened.
    virtual QWidget* makeDeviceTab() = 0;
    void hideSettings();

    /// The ids by which a model reports what every model reports.
    struct SystemFrames {
        int heartBeat;
        int synchronised;
        /// Where set, the device's modes are 1 to this, and any other answer to the handshake is a refusal. A later
        /// answer of that kind is ignored; a later 0 is a refusal still.
        int modes = 0;
    };
    static constexpr int authAnswerId = 0x1101;

    /// Routes the answer to the authentication, the versions, and these.
    void routeSystemFrames(const SystemFrames& ids);
    FrameRouter& frames() { return mFrames; }

    /// Until the device has finished reporting its state, or for ten seconds.
    void showLoadingOverlay();

    void sendAuthInfoToDevice() final;
    void sendHeartBeatToDevice() final;
    void onDeviceDisconnected() final { mHearsDevice = false; }
    void onHeartBeatTimeout() final {}
    void onUSBAudioAttributeChanged(const QString& attribute, const QString& value) final;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void fitToHeight();
    /// Moves the whole window, frame and all, into its screen's free area; the first time to the area's middle.
    void keepOnScreen();
    /// Has the scale in use fitted to the screen that the window is on.
    void fitScale();
    /// Whether all of the window, frame and all, lies within its screen's free area at that scale, whichever page it
    /// shows.
    bool fitsItsScreen(double factor) const;
    void sizeUnsizedWindow();
    ModePage* activeModePage() const;
    QList<FramelessWindow*> floatingWindows() const;

    void showSettings();
    void buildSettings();
    void followSettings(const QString& attribute, const QString& value);
    void applyScale(double factor);

    void sendSystemCommand(const QString& command);
    void showHardwareVersion();
    void takeFirmwarePart(int index, int part);
    void updateFirmware();
    void handOver(const QString& request, const QString& path = {});

    QString mModel;
    DeviceType1* mDevice = nullptr;
    TripleHandler mSettingsSlot;
    FrameRouter mFrames;
    /// Frames that the reader thread has already posted arrive even after it has stopped.
    bool mHearsDevice = true;

    QStackedWidget* mStack = nullptr;
    FactoryPage mFactoryPage;
    QList<Page*> mPages;
    QList<ModePage*> mModePages;
    QList<PopupWindow*> mPopups;
    SettingsWindow* mSettings = nullptr; ///< Built when it is first opened.
    LoadingOverlay mLoadingOverlay;
    double mAppliedScale;
    int mFittedHeight = 0;
    bool mPlaced = false;
    /// Whether a page has given the window a size of its own, which a page that keeps the size then keeps.
    bool mSizedByPage = false;
    /// The window system tells the frame's size only once the window is on the screen.
    bool mAwaitsFrame = false;

    QString mHardwareVersion;
    FirmwareVersionParts mFirmwareParts;
    RestartWatch mRestartWatch;
};
