#include "CaptionButton.h"

#include "ButtonFaces.h"
#include "Repaint.h"
#include "ScaledPicture.h"
#include "Styling.h"
#include "Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr QColor hoverBorder{0x80, 0x80, 0x80};
constexpr double hoverBorderWidth = 2;
constexpr QSize barProportions{8, 28};

/// The shares of a box that its caption may take, as long as its capitals stay legible.
constexpr double captionWidthShare = 0.84;
constexpr double capitalsHeightShare = 0.5;
constexpr double legibleCapitalsHeight = 6;

/// The mark beside a caption that shows whether it is chosen.
class Bar : public QWidget {
public:
    Bar(const CaptionButton& button, QWidget* parent) : QWidget(parent), mButton(button) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const QString path =
            mButton.isLit() ? ":/Icon/VerticalRoundedRectGreen.png" : ":/Icon/VerticalRoundedRectBlack.png";
        const QSize shown = barProportions.scaled(size(), Qt::KeepAspectRatio);
        QPainter(this).drawPixmap((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                                  scaledPicture(path, shown, devicePixelRatioF()));
    }

private:
    const CaptionButton& mButton;
};

/// The fitted fonts are on the large side, and fitted to just one of the captions that share them.
QFont shrunkToFit(const QFont& font, const QString& caption, QSizeF room) {
    const QFontMetricsF metrics(font);
    const double excess =
        std::max(metrics.horizontalAdvance(caption) / room.width(), metrics.capHeight() / room.height());
    return excess > 1 ? Styling::withPixelSize(font, std::max(int(QFontInfo(font).pixelSize() / excess), 1)) : font;
}

} // namespace

CaptionButton::CaptionButton(const QString& caption, const QColor& onColour, QWidget* parent)
    : QPushButton(caption, parent), mOnColour(onColour) {
    setAttribute(Qt::WA_Hover);
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : CaptionButton(caption, QColor(), parent) {
    mBar = new Bar(*this, parent);
}

void CaptionButton::setLit(bool lit) {
    if (std::exchange(mLit, lit) == lit)
        return;
    update();
    if (mBar)
        mBar->update();
}

void CaptionButton::setCornerRadius(int radius) {
    storeAndRepaint(*this, mCornerRadius, radius);
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!mBar)
        paintBox(painter);
    paintCaption(painter);
}

void CaptionButton::paintBox(QPainter& painter) const {
    const double radius = std::min({mCornerRadius, width() / 2, height() / 2});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mLit ? mOnColour : Theme::buttonOff);
    painter.drawRoundedRect(rect(), radius, radius);
    if (!isHovered())
        return;

    const double inset = hoverBorderWidth / 2;
    painter.setPen(QPen(hoverBorder, hoverBorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

void CaptionButton::paintCaption(QPainter& painter) const {
    if (mBar)
        painter.setPen(mLit || isHovered() ? ButtonFaces::chosenText : Theme::textOff);
    else
        painter.setPen(mLit ? Theme::textOn : Theme::textOff);

    painter.setFont(shrunkToFit(font(), text(), captionRoom()));

    // The font's line leaves room for Chinese; captions look centred when their capitals are.
    const QFontMetricsF metrics(painter.font());
    const double left = mBar ? 0 : (width() - metrics.horizontalAdvance(text())) / 2;
    painter.drawText(QPoint(qRound(left), qRound((height() + metrics.capHeight()) / 2)), text());
}

QSizeF CaptionButton::captionRoom() const {
    // A line of a text row may reach past its parent's edge.
    if (mBar)
        return geometry().intersected(parentWidget()->rect()).size().expandedTo({1, 1});
    return {width() * captionWidthShare, std::max(height() * capitalsHeightShare, legibleCapitalsHeight)};
}
