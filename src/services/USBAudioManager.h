#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

/// Watches the settings of the active audio device, which other programs change too.
class USBAudioManager : public QObject {
    Q_OBJECT
public:
    static USBAudioManager& instance();

    bool init() { return true; }
    /// Polls at once, and then twice a second.
    void start();
    /// Also forgets the values, so that the next start reports them all again.
    void stop();

signals:
    /// "SampleRate", "BufferSize" or "SafeMode".
    void attributeChanged(const QString& attribute, const QString& value);

private:
    USBAudioManager();

    void poll();
    void report(const QString& attribute, unsigned value);

    QTimer mTimer;
    QHash<QString, unsigned> mReported;
};
