#include "DialFace.h"

#include "GlobalFont.h"
#include "ScaledPicture.h"
#include "Styling.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

// Degrees counterclockwise from three o'clock, as QPainter counts them.
constexpr int scaleStart = 225;
constexpr int twelveOClock = 90;
constexpr double halfSweep = DialFace::sweep / 2.0;
constexpr double textHeight = 0.3;

struct Arc {
    double start;
    double span;
};

Arc valueArc(double angle, bool fromCentre) {
    return fromCentre ? Arc{twelveOClock, halfSweep - angle} : Arc{scaleStart, -angle};
}

int rimWidth(QSize size) {
    return std::min(size.width(), size.height()) / 20 + 1;
}

/// The sector of a square picture that an arc spans.
QPixmap extractArcPartSquare(const QPixmap& picture, Arc arc) {
    const QRectF square({}, picture.deviceIndependentSize());
    QPainterPath pie(square.center());
    pie.arcTo(square, arc.start, arc.span);
    pie.closeSubpath();

    QPixmap sector(picture.size());
    sector.setDevicePixelRatio(picture.devicePixelRatio());
    sector.fill(Qt::transparent);
    QPainter painter(&sector);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(pie, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return sector;
}

/// One painting of a face.
class FacePainter {
public:
    FacePainter(QPainter& painter, const DialFace& face, QSize size, const DialFace::Reading& reading)
        : mPainter(painter), mFace(face), mReading(reading), mSize(size), mCircle(face.circle(size)),
          mDiameter(mCircle.width()), mRim(rimWidth(size)), mArc(valueArc(reading.angle, face.fromCentre)) {}

    void paintDisc() const {
        mPainter.fillRect(QRect({}, mSize), mFace.background);
        mPainter.setPen(QPen(mFace.circleBackground, mRim));
        mPainter.setBrush(mFace.dial);
        mPainter.drawEllipse(mCircle);

        const int inset = static_cast<int>(0.08 * mDiameter);
        const int radius = mDiameter / 2 - 2 * inset;
        paintPointer(mCircle.center(), -0.42 * mDiameter, {0.06 * radius, 0.36 * radius}, inset, mFace.handle);
        if (mFace.showsCircle)
            paintArc(mArc, mRim, mFace.circleValue);

        const QRect box(mCircle.topLeft() + QPoint(mDiameter / 4, mDiameter / 4), QSize(mDiameter / 2, mDiameter / 2));
        const int points = GlobalFont::getSuitablePointSize(mReading.font, "-88", box.width()) - 3;
        paintText(box, points > 3 ? points : points + 2, mFace.text);
    }

    void paintRing() const {
        const int trackWidth = static_cast<int>(0.9 * mRim);
        paintArc({scaleStart, -DialFace::sweep}, trackWidth, mFace.circleBackground);

        const int inset = static_cast<int>(1.5 * mRim);
        mPainter.setPen(QPen(mFace.dial, static_cast<int>(0.6 * mRim)));
        mPainter.setBrush(mFace.circleBackground);
        mPainter.drawEllipse(mCircle.adjusted(inset, inset, -inset, -inset));
        paintArc(mArc, trackWidth, mFace.circleValue);

        const int radius = mDiameter / 2 - 2 * mRim;
        paintPointer(mCircle.center(), 1.5 * mRim - 0.5 * mDiameter, {0.05 * radius, 0.23 * radius}, mRim,
                     mFace.handle);

        const QSize size(static_cast<int>(0.6 * mDiameter), static_cast<int>(textHeight * mDiameter));
        const QPoint offset((mDiameter - size.width()) / 2, (mDiameter - size.height()) / 2);
        paintFittedText({mCircle.topLeft() + offset, size}, "+88", mFace.text);
    }

    void paintImage() const {
        mPainter.drawPixmap(mCircle, picture(":/Icon/EllipseBackground.png"));
        if (!mFace.dimmed) {
            const QString ring = mReading.enabled ? ":/Icon/Ellipse.png" : ":/Icon/EllipseBackgroundDisabled.png";
            mPainter.drawPixmap(mCircle, extractArcPartSquare(picture(ring), mArc));
        }

        const bool isLit = mReading.enabled && !mFace.dimmed;
        const int knob = mDiameter - 2 * static_cast<int>(0.125 * mDiameter);
        const int inset = static_cast<int>(0.08 * mDiameter);
        const int radius = mDiameter / 2 - 2 * inset;
        paintPointer(QRectF(mCircle).center(), -0.46 * knob, {0.03 * radius, 0.23 * radius}, inset,
                     isLit ? mFace.handle : mFace.disabled);
        paintFittedText(DialFace::textBand(mCircle, mFace.textWidth), mFace.placeText,
                        isLit ? mFace.text : mFace.disabled);
    }

private:
    QPixmap picture(const QString& path) const {
        return scaledPicture(path, mCircle.size(), mPainter.device()->devicePixelRatio());
    }

    void paintArc(Arc arc, int width, const QColor& colour) const {
        constexpr int unitsPerDegree = 16;
        mPainter.setPen(QPen(colour, width));
        mPainter.drawArc(mCircle, static_cast<int>(arc.start * unitsPerDegree),
                         static_cast<int>(arc.span * unitsPerDegree));
    }

    /// `tip` is where the pointer begins when it stands upright; its outline grows with `weight`.
    void paintPointer(QPointF centre, double tip, QSizeF size, int weight, const QColor& colour) const {
        if (!mFace.showsArrow)
            return;
        const double corner = size.width() / 4;
        mPainter.save();
        mPainter.translate(centre);
        mPainter.rotate(mReading.angle - halfSweep);
        mPainter.setPen(QPen(colour, static_cast<int>(0.4 * weight)));
        mPainter.setBrush(colour);
        mPainter.drawRoundedRect(QRectF({-size.width() / 2, tip}, size), corner, corner);
        mPainter.restore();
    }

    void paintFittedText(const QRect& box, const QString& sample, const QColor& colour) const {
        paintText(box, GlobalFont::getSuitablePointSize(mReading.font, sample, box), colour);
    }

    void paintText(const QRect& box, int points, const QColor& colour) const {
        if (mReading.text.isEmpty())
            return;
        mPainter.setFont(Styling::withPointSize(mReading.font, points));
        mPainter.setPen(colour);
        // A value may be longer than the sample, and must not lose its sign at the box's edge.
        mPainter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, mReading.text);
    }

    QPainter& mPainter;
    const DialFace& mFace;
    const DialFace::Reading& mReading;
    QSize mSize;
    QRect mCircle;
    int mDiameter;
    int mRim;
    Arc mArc;
};

} // namespace

QRect DialFace::circle(QSize size) const {
    const int side = std::min(size.width(), size.height());
    const int margin = look == Look::Image ? 0 : rimWidth(size);
    return {(size.width() - side) / 2 + margin, (size.height() - side) / 2 + margin, side - 2 * margin,
            side - 2 * margin};
}

QRect DialFace::textBand(const QRect& circle, double widthShare) {
    const int width = static_cast<int>(widthShare * circle.width());
    const int height = static_cast<int>(textHeight * circle.height());
    return {circle.left() + (circle.width() - width) / 2,
            static_cast<int>((circle.height() - height) * 0.48 + circle.top()), width, height};
}

void DialFace::paint(QPainter& painter, QSize size, const Reading& reading) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const FacePainter facePainter(painter, *this, size, reading);
    switch (look) {
    case Look::Disc:
        return facePainter.paintDisc();
    case Look::Ring:
        return facePainter.paintRing();
    case Look::Image:
        return facePainter.paintImage();
    }
}
