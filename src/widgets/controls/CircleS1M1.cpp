/*
 * Paints a disc in the middle of the widget from the stored status, value and font, with no
 * picture kept between paints. The status picks the two colours and what goes on top: ring and
 * seconds, seconds alone, a tick or an error text. Measures come from the disc's diameter, except
 * the font sizes, which follow the widget's height.
 */
#include "CircleS1M1.h"

#include "Repaint.h"
#include "ScaledPicture.h"
#include "Styling.h"
#include "Theme.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double maximumSeconds = 15;
constexpr QColor trackColor{42, 42, 42};
constexpr QColor ringColor{60, 220, 130};
constexpr QColor errorColor{255, 87, 51};

struct Discs {
    QColor outer;
    QColor inner;
};

Discs discsOf(CircleS1M1::Status status) {
    constexpr std::array<Discs, 4> byStatus{{{trackColor, Theme::band},
                                             {trackColor, Theme::band},
                                             {Theme::accent, {0x24, 0x36, 0x2B}},
                                             {errorColor, {0x3C, 0x26, 0x22}}}};
    // A status outside the table gives two invalid colours instead of a read past its end; a
    // negative one turns into a huge size_t and fails the same test.
    return size_t(status) < byStatus.size() ? byStatus[status] : Discs{};
}

QRectF shrunk(const QRectF& rect, double margin) {
    return rect.adjusted(margin, margin, -margin, -margin);
}

} // namespace

CircleS1M1& CircleS1M1::setStatus(Status status) {
    return storeAndRepaint(*this, mStatus, status);
}

CircleS1M1& CircleS1M1::setValue(float value) {
    return storeAndRepaint(*this, mValue, value);
}

CircleS1M1& CircleS1M1::setFont(const QFont& font) {
    // Only stored: the font shows from the next repaint on.
    mFont = font;
    return *this;
}

QColor CircleS1M1::getOutBg() const {
    return discsOf(mStatus).outer;
}

QColor CircleS1M1::getInnerBg() const {
    return discsOf(mStatus).inner;
}

void CircleS1M1::paintEvent(QPaintEvent* /*event*/) {
    const double side = std::min(width(), height());
    // Centres the largest square that fits. A widget of 100 by 60 gives a side of 60 at left 20,
    // and an inner disc inset by 3, so 54 wide.
    const QRectF outer((width() - side) / 2, (height() - side) / 2, side, side);
    const QRectF inner = shrunk(outer, 0.05 * side);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(getOutBg());
    painter.drawEllipse(outer);
    painter.setBrush(getInnerBg());
    painter.drawEllipse(inner);

    switch (mStatus) {
    case Running:
        // The ring's pen is 5% of the inner disc and the rim 5% of the outer one, 2.7 against 3 in
        // a disc of 60, so the ring stays within the rim.
        drawRing(painter, outer, 0.05 * inner.width());
        [[fallthrough]];
    case Idle:
        drawSeconds(painter, inner);
        break;
    case Done:
        drawTick(painter, inner);
        break;
    case Error:
        drawError(painter, inner);
        break;
    }
}

void CircleS1M1::drawRing(QPainter& painter, const QRectF& outer, double penWidth) const {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(mValue))
        return;
    constexpr int fullTurn = 360 * 16;
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at a
    // quarter turn puts the ring's start at the top, and the minus sign makes it run clockwise. At
    // 7.5 seconds the share is 0.5 and the span -2880, half a ring. The clamp holds the span to
    // one turn.
    const double remaining = std::clamp((maximumSeconds - mValue) / maximumSeconds, -1.0, 1.0);
    painter.setPen(QPen(ringColor, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawArc(shrunk(outer, penWidth / 2), fullTurn / 4, -int(remaining * fullTurn));
}

void CircleS1M1::drawSeconds(QPainter& painter, const QRectF& inner) const {
    const double d = inner.width();
    const int left = int(inner.left());
    // Text wider than its rectangle is still drawn whole.
    constexpr int centred = int(Qt::AlignCenter) | int(Qt::TextDontClip);
    painter.setPen(Qt::white);
    painter.setFont(fontOf(17));
    painter.drawText(QRect(left, int(inner.top() + d / 7), int(d), int(d / 3)), centred, QString::number(mValue));
    painter.setFont(fontOf(9));
    painter.drawText(QRect(left, int(inner.top() + d / 3), int(d), int(2 * d / 3)), centred, "Second");
}

void CircleS1M1::drawTick(QPainter& painter, const QRectF& inner) const {
    const double d = inner.width();
    const QSize box(int(0.6 * d), int(0.4 * d));
    const QString tick = ":/Icon/tick.png";
    // The picture's own size serves only for its proportions; the tick is the largest of that
    // shape within 60% by 40% of the disc.
    const QSize size = QPixmap(tick).size().scaled(box, Qt::KeepAspectRatio);
    painter.drawPixmap(int(inner.left() + (d - size.width()) / 2), int(inner.top() + (d - size.height()) / 2),
                       scaledPicture(tick, size, devicePixelRatio()));
}

void CircleS1M1::drawError(QPainter& painter, const QRectF& inner) const {
    const double d = inner.width();
    painter.setPen(errorColor);
    painter.setFont(fontOf(10));
    painter.drawText(QRect(int(inner.left() + d / 5), int(inner.top() + d / 5), int(0.6 * d), int(0.6 * d)),
                     Qt::AlignCenter, "Error");
}

QFont CircleS1M1::fontOf(int sixtiethsOfHeight) const {
    // At a height of 120, 17 gives 34 pixels. The lower bound is there because a font's pixel size
    // must be above zero.
    return Styling::withPixelSize(mFont, std::max(1, sixtiethsOfHeight * height() / 60));
}
