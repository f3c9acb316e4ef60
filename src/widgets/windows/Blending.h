#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>

#include <functional>

class QWidget;

/// Where the desktop does not blend windows (an X11 display without a compositor), whatever a window leaves
/// transparent shows black: its shadow's margin, the corners around a rounded body, and the whole window in the moment
/// between its mapping and its first paint. There, a window draws no margin, lays an opaque ground under everything
/// that it paints from its first frame on, and leaves its corners out of its shape.
namespace Blending {

/// Whether the desktop blends now; it can start or stop doing so while the program runs.
bool active();

/// A rounded body as a window's shape. Its edge is stepped, which no shape can avoid.
QRegion roundedShape(const QRect& body, qreal radius);

/// How a window shows where the desktop does not blend.
struct Unblended {
    /// Laid under everything that the window paints, and shown before its first paint: the colour of its body.
    QColor ground;
    /// The window's shape for its present size; without one, the window keeps its whole rectangle.
    std::function<QRegion()> shape;
};

/// The one way to a window that leaves pixels transparent: every frameless window, pop-up menu and combo list goes
/// through it, and nothing else makes a window translucent. It makes the window translucent for the desktops that
/// blend, and asks each time the window is shown whether the desktop does, and again whenever a compositor starts or
/// stops while the window is shown. Where it does not, the window has its ground from its first frame on and its
/// shape; where it does, it has neither, and its window manager's frame is made transparent before the window is
/// hidden, so that what the manager lays under it never shows.
class Follower : public QObject {
public:
    Follower(QWidget* window, Unblended look);

    /// Asks the desktop whether it blends now, and keeps the answer for the next show. A window that sizes itself by
    /// it asks before it is shown; any other is asked when it is.
    bool follow();
    bool blended() const { return mBlended; }

    /// Gives the window the shape of the present answer; it is given again after every resize.
    void reshape();

    /// How a window that sizes itself by the answer takes a new one while it is shown: it asks through follow(), and
    /// sizes itself again. Any other window just asks.
    void followWhileShown(std::function<void()> follow) { mFollowWhileShown = std::move(follow); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void laySurface();
    void desktopChanged();

    QWidget* mWindow;
    Unblended mLook;
    bool mBlended;
    bool mAsked = false;
    std::function<void()> mFollowWhileShown;
    QPointer<QWindow> mWatchedNative;
};

/// For a pop-up list or menu that its style sheet rounds: the ground of its body, and its rounded rectangle.
Follower* followAsRounded(QWidget* popup, const QColor& ground, qreal radius);

} // namespace Blending
