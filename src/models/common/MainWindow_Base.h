#pragma once

#include <QMainWindow>
#include <QTimer>

class DeviceBase;

/// What every model's main window needs in order to live beside the connector: the handshake with its device, the
/// heartbeat, and an orderly end.
class MainWindow_Base : public QMainWindow {
    Q_OBJECT
public:
    /// The results of an authentication that are not one of the device's operating modes.
    enum AuthResult { EndpointClosed = -1, Refused = 0 };

    explicit MainWindow_Base(QWidget* parent = nullptr);
    ~MainWindow_Base() override;

    /// The model's constructor calls this once. `name` is what the system calls the device's audio function.
    void assignDevice(DeviceBase* device, const QString& name);

    /// Opens the control endpoint and starts the handshake. Blocks for about two seconds when it does not open.
    void startDeviceAuthentication();
    /// Ends the handshake with the mode that the device answered, or with an AuthResult.
    void setAuthResult(int result);
    /// The device has answered a heartbeat.
    void resetHeartBeat() { mHeartBeatAnswered = true; }

    /// Starts logging how often increaseFrameTick() is called in a second.
    void showFrameRate() { mTimerFrameRate.start(); }
    void increaseFrameTick();

    /// Takes the window out of service without destroying it, so it is safe while the window's own code is running:
    /// closes the device, stops the timers, cancels the open dialogs and hides. A further call cancels the dialogs
    /// that were opened since.
    void retire();
    bool isRetired() const { return mRetired; }

signals:
    /// To the connector: "AuthResult" and "Disconnected" from here, "UpdateFirmware" and "UpdateSoftware" from the
    /// model. After any but a successful "AuthResult" the window is retired by the time the signal returns.
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    virtual void sendAuthInfoToDevice() = 0;
    virtual void sendHeartBeatToDevice() = 0;
    /// Chooses the page. The window is shown afterwards, unless it was refused.
    virtual void onAuthResult(int result) = 0;
    /// Called before the connector is told.
    virtual void onDeviceDisconnected() = 0;
    virtual void onHeartBeatTimeout() = 0;
    /// "SampleRate", "BufferSize" or "SafeMode" of the audio device has changed.
    virtual void onUSBAudioAttributeChanged(const QString& attribute, const QString& value) = 0;

    const QString& deviceName() const { return mDeviceName; }
    /// The handshake has begun and the device has not answered it yet.
    bool isAuthenticating() const { return mTimerAuth.isActive(); }

    /// Set by the constructor of a model whose device expects a heartbeat.
    bool mHeartBeatEnabled = false;

protected slots:
    void in_mTimerFrameRate_timeout();
    void in_mTimerAuth_timeout();
    void in_mTimerHeartBeat_timeout();
    void in_mTimerOnline_timeout();
    void in_USBAudio_attributeChanged(const QString& attribute, const QString& value);
    void in_mDevice_deviceDisconnected();

private:
    bool openEndpoint() const;
    void leaveServices();
    void cancelDialogs();

    /// A member of the model's window, so already gone when this class's destructor runs.
    DeviceBase* mDevice = nullptr;
    QString mDeviceName;
    QTimer mTimerFrameRate;
    QTimer mTimerAuth;
    QTimer mTimerHeartBeat;
    /// Watches the audio device while there is no reader thread that would notice it going away.
    QTimer mTimerOnline;
    bool mHeartBeatAnswered = false;
    bool mRetired = false;
    int mFrameTick = 0;
    int mAuthTick = 0;
};
