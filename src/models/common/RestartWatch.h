#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

/// Waits, without blocking, for the active audio device to leave the system's list and come back.
class RestartWatch : public QObject {
    Q_OBJECT
public:
    RestartWatch();

    void start(const QString& deviceName);
    bool isActive() const { return mPoll.isActive(); }

    /// How long the device may stay away.
    void setReturnLimit(std::chrono::milliseconds limit) { mReturnLimit = limit; }

signals:
    /// The device is listed again, or never left, and is the active one.
    void returned();
    void lost();

private:
    void poll();

    QTimer mPoll;
    QString mDeviceName;
    QDeadlineTimer mDeadline;
    std::chrono::milliseconds mReturnLimit = std::chrono::seconds(15);
    bool mAwaitsLeaving = false;
};
