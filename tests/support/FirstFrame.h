#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>

/// What the screen shows of a window before the window has drawn anything: from the window's mapping until its first
/// paint reaches the screen. Qt paints a window before it is mapped, and brings that to the screen once the display
/// says that the window is exposed. This looks when that is said, and for a while holds the paint back, so that the
/// screen shows whatever the display fills a new window with.
class FirstFrame : public QObject {
public:
    /// Darker than any part of the windows' own look: the black of a pixel that nothing filled.
    static constexpr int black = 12;

    explicit FirstFrame(QWidget* window) : QObject(window), mWindow(window) { window->installEventFilter(this); }

    bool seen() const { return mSeen; }
    /// The darkest of the window's pixels that the screen showed, as the largest of its channels.
    int darkest() const { return mDarkest; }

    /// The darkest pixel of a part of the screen, as the largest of its channels.
    static int darkestIn(const QRect& place) {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = place.intersected(screen->geometry());
        const QImage image = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                darkest = std::min(darkest, std::max({pixel.red(), pixel.green(), pixel.blue()}));
            }
        }
        return darkest;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists once the widget is shown.
        if (watched == mWindow && event->type() == QEvent::Show && mWindow->windowHandle())
            mWindow->windowHandle()->installEventFilter(this);
        if (watched != mWindow->windowHandle() || event->type() != QEvent::Expose || mSeen ||
            !mWindow->windowHandle()->isExposed())
            return false;
        mSeen = true;
        // The display composites a new window's contents in its own time; nothing of ours is drawn meanwhile.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < lookMs) {
            mDarkest = std::min(mDarkest, darkestIn(mWindow->geometry()));
            QThread::msleep(20);
        }
        return false;
    }

private:
    static constexpr int lookMs = 300;

    QWidget* mWindow;
    bool mSeen = false;
    int mDarkest = 255;
};
