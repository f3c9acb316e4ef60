#include "GIFViewer.h"

#include "ScaledPicture.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int tickMs = 20;
constexpr int degreesPerTick = 10;

} // namespace

GIFViewer::GIFViewer(QWidget* parent, Type, const QList<QString>& images) : QWidget(parent), mImages(images) {}

void GIFViewer::modifyResource(const QList<QString>& images) {
    if (images == mImages)
        return;
    mImages = images;
    update();
}

void GIFViewer::start() {
    mStarted = true;
    if (isVisible() && !mTimer.isActive())
        mTimer.start(tickMs, this);
}

void GIFViewer::showEvent(QShowEvent*) {
    if (mStarted)
        mTimer.start(tickMs, this);
}

void GIFViewer::hideEvent(QHideEvent*) {
    mTimer.stop();
}

void GIFViewer::timerEvent(QTimerEvent*) {
    mAngle = (mAngle + degreesPerTick) % 360;
    update();
}

void GIFViewer::paintEvent(QPaintEvent*) {
    if (mImages.isEmpty())
        return;
    const int side = std::min(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(QRectF(rect()).center());
    painter.rotate(mAngle);
    painter.drawPixmap(QPointF(-side / 2.0, -side / 2.0),
                       scaledPicture(mImages.first(), {side, side}, devicePixelRatio()));
}
