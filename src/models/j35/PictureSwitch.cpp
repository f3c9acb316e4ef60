/*
 * Paints one of two icon pictures as an entire button, scaled to fit and centred, and asks for a
 * repaint only when the lit state really changes.
 */
#include "PictureSwitch.h"

#include "ScaledPicture.h"

#include <QImageReader>
#include <QPainter>

#include <utility>

// picture() reads mStem and mLit, so both must stay declared ahead of mProportions. The size comes
// from the "Off" picture and serves for both.
PictureSwitch::PictureSwitch(const QString& objectName, const QString& stem, QWidget* parent)
    : QPushButton(parent), mStem(stem), mProportions(QImageReader(picture()).size()) {
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

void PictureSwitch::setLit(bool lit) {
    if (std::exchange(mLit, lit) != lit)
        update();
}

QString PictureSwitch::picture() const {
    return ":/Icon/" + mStem + (mLit ? "On.png" : "Off.png");
}

void PictureSwitch::paintEvent(QPaintEvent* /*event*/) {
    const QSize shown = mProportions.scaled(size(), Qt::KeepAspectRatio);
    QPainter(this).drawPixmap((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                              scaledPicture(picture(), shown, devicePixelRatioF()));
}
