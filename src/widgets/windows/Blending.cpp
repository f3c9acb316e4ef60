#include "Blending.h"

#include "Platform.h"
#include "WindowBlending.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

/// Under a scale of no whole number, Qt asks the window manager to size a window in steps of one logical pixel, which
/// span more than one device pixel, counted from a base that need not lead to the window's own size. The manager then
/// trims the window to a size that it may have, while its frame, which is black, keeps the shape of the size asked for
/// and shows at the corners. A base from which the present size is a whole number of steps keeps the window as sized.
void keepSizeInSteps(QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    const int step = qRound(ratio);
    if (step <= 1 || qFuzzyCompare(ratio, qreal(step)))
        return;
    const auto baseFor = [ratio, step](int length) {
        const int native = qRound(length * ratio);
        for (int base = 1; base <= 4 * step; ++base) {
            if ((native - qRound(base * ratio)) % step == 0)
                return base;
        }
        return 0;
    };
    const QSize base(baseFor(window.width()), baseFor(window.height()));
    if (window.baseSize() != base)
        window.setBaseSize(base);
}

} // namespace

bool Blending::active() {
    return Platform::current().blendsWindows();
}

QRegion Blending::roundedShape(const QRect& body, qreal radius) {
    QPainterPath outline;
    outline.addRoundedRect(body, radius, radius);
    return QRegion(outline.toFillPolygon().toPolygon());
}

Blending::Follower::Follower(QWidget* window, Unblended look)
    : QObject(window), mWindow(window), mLook(std::move(look)), mBlended(active()) {
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(this);
    watchDesktopBlending(this, [this] { desktopChanged(); });
}

bool Blending::Follower::follow() {
    mBlended = active();
    mAsked = true;
    return mBlended;
}

// A shape once set is kept whole rather than cleared: an X11 window shown before can keep its old shape otherwise.
void Blending::Follower::reshape() {
    if (mBlended && !mWindow->mask().isEmpty())
        mWindow->setMask(mWindow->rect());
    else if (!mBlended)
        mWindow->setMask(mLook.shape ? mLook.shape() : QRegion(mWindow->rect()));
}

// A window that is hidden asks when it is shown again.
void Blending::Follower::desktopChanged() {
    if (!mWindow->isVisible() || active() == mBlended)
        return;
    if (mFollowWhileShown)
        mFollowWhileShown();
    else
        mBlended = active();
    // This answer is not kept for the next show, which asks again.
    mAsked = false;
    laySurface();
    reshape();
    mWindow->update();
}

// The display fills the window before its first paint and wherever it is exposed, so that no frame shows black.
void Blending::Follower::laySurface() {
    QWindow* native = mWindow->windowHandle();
    if (!native)
        return;
    setNativeGround(*native, mBlended ? std::nullopt : std::optional(mLook.ground.rgb()));
    // Told before the native window is unmapped, while its frame still shows it. A native window made anew is
    // watched anew.
    if (native != mWatchedNative) {
        mWatchedNative = native;
        connect(native, &QWindow::visibleChanged, this, [this, native](bool visible) {
            if (!visible)
                clearFrameBeforeHiding(*native, mBlended);
        });
    }
}

bool Blending::Follower::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    // Delivered once the native window exists and before it is mapped, so that its first frame has all of it.
    case QEvent::Show:
        if (event->spontaneous())
            break;
        if (!std::exchange(mAsked, false))
            mBlended = active();
        keepSizeInSteps(*mWindow);
        laySurface();
        reshape();
        break;
    case QEvent::Resize:
        keepSizeInSteps(*mWindow);
        reshape();
        break;
    // Before the window paints: the antialiased edges of what it draws, and whatever it leaves out, fall on the
    // ground and not on black.
    case QEvent::Paint:
        if (!mBlended) {
            QPainter painter(mWindow);
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), mLook.ground);
        }
        break;
    default:
        break;
    }
    return false;
}

Blending::Follower* Blending::followAsRounded(QWidget* popup, const QColor& ground, qreal radius) {
    return new Follower(popup,
                        {.ground = ground, .shape = [popup, radius] { return roundedShape(popup->rect(), radius); }});
}
