#pragma once

#include <QEvent>
#include <QSettings>
#include <QTimer>

/// The application's settings, for values that change with every step of a drag. A change can be read at once, but
/// the file is written only a few times a second.
class GatheredSettings : public QSettings {
public:
    GatheredSettings() {
        mWriteTimer.setSingleShot(true);
        mWriteTimer.setInterval(250);
        mWriteTimer.callOnTimeout(this, &QSettings::sync);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest)
            return QSettings::event(event);
        mWriteTimer.start();
        return true;
    }

private:
    QTimer mWriteTimer;
};
