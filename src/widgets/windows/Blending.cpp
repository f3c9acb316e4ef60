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

// The display fills the window before its first paint and wherever it is exposed, so that no frame shows black.
void Blending::Follower::laySurface() {
    if (const QWindow* native = mWindow->windowHandle())
        setNativeGround(*native, mBlended ? std::nullopt : std::optional(mLook.ground.rgb()));
}

bool Blending::Follower::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    // Delivered once the native window exists and before it is mapped, so that its first frame has all of it.
    case QEvent::Show:
        if (event->spontaneous())
            break;
        if (!std::exchange(mAsked, false))
            mBlended = active();
        laySurface();
        reshape();
        break;
    case QEvent::Resize:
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
