#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

/// What the screen shows of a window before the window has drawn anything: from the window's mapping until its first
/// paint reaches the screen. Qt paints a window before it is mapped, and brings that to the screen once the display
/// says that the window is exposed. This looks when that is said, and for a while holds the paint back, so that the
/// screen shows whatever the display fills a new window with.
class FirstFrame : public QObject {
public:
    /// Darker than any part of the windows' own look: the black of a pixel that nothing filled.
    static constexpr int black = 12;
    /// How far the middle that offGround() looks at keeps off the window's edges, past any rounded corner.
    static constexpr int edgeReach = 24;

    explicit FirstFrame(QWidget* window) : QObject(window), mWindow(window) { window->installEventFilter(this); }

    bool seen() const { return mSeen; }
    /// The darkest of the window's pixels that the screen showed, as the largest of its channels.
    int darkest() const { return mDarkest; }

    /// How many pixels of the window's middle the screen showed in another colour than the given one, at the worst.
    /// A window that the display leaves empty shows what lay behind it there.
    qsizetype offGround(const QColor& ground) const {
        qsizetype worst = 0;
        for (const QImage& middle : mMiddles) {
            qsizetype off = 0;
            for (int y = 0; y < middle.height(); ++y) {
                for (int x = 0; x < middle.width(); ++x)
                    off += middle.pixel(x, y) != ground.rgb() ? 1 : 0;
            }
            worst = std::max(worst, off);
        }
        return worst;
    }

    /// The darkest pixel of a part of the screen, as the largest of its channels.
    static int darkestIn(const QRect& place) { return darkestOf(grab(place)); }

    static int darkestOf(const QImage& image) {
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                darkest = std::min(darkest, std::max({pixel.red(), pixel.green(), pixel.blue()}));
            }
        }
        return darkest;
    }

    /// Where the display has the window, in its own pixels. Qt's geometry can be elsewhere while a window manager
    /// frames the window, and is in Qt's scaled pixels.
    static QRect placeOf(const QWidget& window) {
        xcb_connection_t* connection = x11();
        const auto native = static_cast<xcb_window_t>(window.winId());
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, native), nullptr));
        const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, native, geometry->root, 0, 0), nullptr));
        return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    }

    /// Gives the screen's own window, which shows wherever no window lies, an opaque colour.
    static void fillScreen(const QColor& colour) {
        xcb_connection_t* connection = x11();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t pixel = colour.rgb() & 0xFFFFFFU;
        xcb_change_window_attributes(connection, root, XCB_CW_BACK_PIXEL, &pixel);
        xcb_clear_area(connection, 0, root, 0, 0, 0, 0);
        xcb_flush(connection);
    }

    /// A part of the screen, in the display's own pixels.
    static QImage grab(const QRect& place) {
        xcb_connection_t* connection = x11();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const Reply<xcb_get_geometry_reply_t> screen(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), nullptr));
        const QRect area = place.intersected(QRect(0, 0, screen->width, screen->height));
        QImage image(area.size(), QImage::Format_RGB32);
        const Reply<xcb_get_image_reply_t> pixels(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), ~0U),
            nullptr));
        // A screen of 24 bits a pixel keeps each in 32.
        if (!pixels || xcb_get_image_data_length(pixels.get()) < image.sizeInBytes())
            return {};
        std::copy_n(xcb_get_image_data(pixels.get()), image.sizeInBytes(), image.bits());
        return image;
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
            const QRect place = placeOf(*mWindow);
            mDarkest = std::min(mDarkest, darkestIn(place));
            mMiddles.append(grab(place.adjusted(edgeReach, edgeReach, -edgeReach, -edgeReach)));
            QThread::msleep(20);
        }
        return false;
    }

private:
    static constexpr int lookMs = 300;

    struct Free {
        void operator()(void* reply) const { std::free(reply); }
    };
    template <typename T>
    using Reply = std::unique_ptr<T, Free>;

    static xcb_connection_t* x11() {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }

    QWidget* mWindow;
    bool mSeen = false;
    int mDarkest = 255;
    QList<QImage> mMiddles;
};
