/*
 * Paints a dial in one of three looks. DialFace::paint() sets up a FacePainter for the one call,
 * which works out circle, rim and value arc once and then draws from back to front. Each look
 * draws its ground first and, when no value is known, ends with a dash. The text comes before the
 * pointer, because paintText() returns the size that the pointer has to keep clear of. A Reading's
 * angle runs clockwise from the start of the scale, whereas arcs count counterclockwise;
 * valueArc() converts.
 */
#include "DialFace.h"

#include "FontFitting.h"
#include "GlobalFont.h"
#include "NoValueMark.h"
#include "ScaledPicture.h"
#include "Styling.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Degrees counterclockwise from three o'clock, as QPainter counts them.
constexpr int scaleStart = 225;
constexpr int twelveOClock = 90;
// Taken from a Reading's angle, it leaves the turn from twelve o'clock, negative to the left.
constexpr double halfSweep = DialFace::sweep / 2.0;
// Shares of the diameter.
constexpr double textHeight = 0.3;
// The limit for the real text, whatever sample its point size was fitted to.
constexpr double widestText = 0.66;
constexpr double noValueWidth = 0.5;
constexpr double imageArcRadius = 0.46;
/// What the pointer keeps clear around the text. Close beside it, it would read as a minus.
constexpr QSizeF textClearance{0.13, 0.05};

// In degrees. A negative span runs clockwise.
struct Arc {
    double start;
    double span;
};

// From the scale's start, an angle of 90 gives a span of -90, clockwise from 225 to 135. From the
// centre, the arc begins at the top: angle 0 spans half the sweep to the left, the middle of the
// scale nothing, and the full angle half the sweep to the right.
Arc valueArc(double angle, bool fromCentre) {
    return fromCentre ? Arc{twelveOClock, halfSweep - angle} : Arc{scaleStart, -angle};
}

// A size of 100 by 80 gives 80 / 20 + 1 = 5. The added 1 keeps a rim on the smallest dial.
int rimWidth(QSize size) {
    return std::min(size.width(), size.height()) / 20 + 1;
}

/// The sector of a square picture that an arc spans.
QPixmap extractArcPartSquare(const QPixmap& picture, Arc arc) {
    // The painter works in device-independent units, while the new pixmap is made in pixels. At a
    // ratio of 2, a picture of 200 pixels is a square of 100 units.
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
    // Keeps the picture where the white pie lies, with the pie's smoothed edges, and leaves the
    // rest transparent.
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
        if (!mReading.known)
            return paintNoValue();

        const int inset = static_cast<int>(0.08 * mDiameter);
        const int radius = mDiameter / 2 - 2 * inset;
        // For a diameter of 100, inset is 8, radius 34 and the box 50 wide; the pointer is then
        // about 2 by 12 and reaches 42 from the centre.
        const QRect box(mCircle.topLeft() + QPoint(mDiameter / 4, mDiameter / 4), QSize(mDiameter / 2, mDiameter / 2));
        // A fitted size of 12 becomes 9. Where 3 or less would remain, 2 points are given back: 6
        // becomes 5.
        const int points = GlobalFont::getSuitablePointSize(mReading.font, "-88", box.width()) - 3;
        const QSizeF text = paintText(box, points > 3 ? points : points + 2, mFace.text);
        paintPointer({0.42 * mDiameter, {0.06 * radius, 0.36 * radius}, inset}, text, mFace.handle);
        if (mFace.showsCircle)
            paintArc(mArc, mRim, mFace.circleValue);
    }

    void paintRing() const {
        const int trackWidth = static_cast<int>(0.9 * mRim);
        // The track spans the whole sweep; the value's arc later covers part of it at the same
        // width.
        paintArc({scaleStart, -DialFace::sweep}, trackWidth, mFace.circleBackground);

        // With a rim of 6 and a circle of 88, the inset is 9 and the knob 70 across.
        const int inset = static_cast<int>(1.5 * mRim);
        mPainter.setPen(QPen(mFace.dial, static_cast<int>(0.6 * mRim)));
        mPainter.setBrush(mFace.circleBackground);
        mPainter.drawEllipse(mCircle.adjusted(inset, inset, -inset, -inset));
        if (!mReading.known)
            return paintNoValue();
        paintArc(mArc, trackWidth, mFace.circleValue);

        const QSize size(static_cast<int>(0.6 * mDiameter), static_cast<int>(textHeight * mDiameter));
        const QPoint offset((mDiameter - size.width()) / 2, (mDiameter - size.height()) / 2);
        const QSizeF text = paintFittedText({mCircle.topLeft() + offset, size}, "+88", mFace.text);
        const int radius = mDiameter / 2 - 2 * mRim;
        paintPointer({0.5 * mDiameter - 1.5 * mRim, {0.05 * radius, 0.23 * radius}, mRim}, text, mFace.handle);
    }

    void paintImage() const {
        mPainter.drawPixmap(mCircle, picture(":/Icon/EllipseBackground.png"));
        if (!mReading.known)
            return paintNoValue();
        // A dimmed face leaves out the ring, and its text and pointer take the disabled colour. A
        // disabled reading keeps a ring, from another picture.
        if (!mFace.dimmed) {
            const QString ring = mReading.enabled ? ":/Icon/Ellipse.png" : ":/Icon/EllipseBackgroundDisabled.png";
            mPainter.drawPixmap(mCircle, extractArcPartSquare(picture(ring), mArc));
        }

        const bool isLit = mReading.enabled && !mFace.dimmed;
        const int knob = mDiameter - 2 * static_cast<int>(0.125 * mDiameter);
        const int inset = static_cast<int>(0.08 * mDiameter);
        const int radius = mDiameter / 2 - 2 * inset;
        const QSizeF text = paintFittedText(DialFace::textBand(mCircle, mFace.textWidth), mFace.placeText,
                                            isLit ? mFace.text : mFace.disabled);
        paintPointer({0.46 * knob, {0.03 * radius, 0.23 * radius}, inset}, text, isLit ? mFace.handle : mFace.disabled);
    }

private:
    struct Pointer {
        double reach; ///< from the centre to its outer end
        QSizeF size;
        int weight; ///< its outline grows with this
    };

    /// In the middle of every look, where the value's text would be, whether the dial shows a text or not.
    void paintNoValue() const {
        const QSizeF box(noValueWidth * mDiameter, textHeight * mDiameter);
        NoValueMark::paintDash(mPainter,
                               QRectF(QRectF(mCircle).center() - QPointF(box.width(), box.height()) / 2, box));
    }

    QPixmap picture(const QString& path) const {
        return scaledPicture(path, mCircle.size(), mPainter.device()->devicePixelRatio());
    }

    void paintArc(Arc arc, int width, const QColor& colour) const {
        // QPainter::drawArc() counts in sixteenths of a degree, so a span of 90 becomes 1440.
        constexpr int unitsPerDegree = 16;
        mPainter.setPen(QPen(colour, width));
        mPainter.drawArc(mCircle, static_cast<int>(arc.start * unitsPerDegree),
                         static_cast<int>(arc.span * unitsPerDegree));
    }

    /// How far from the centre the pointer's line leaves a text of this size and the room around it.
    double distanceClearOf(QSizeF text) const {
        if (text.isEmpty())
            return 0;
        // The distance to the edge of a rectangle around the text, along the pointer's direction.
        // With a diameter of 100 and a text of 40 by 20, the half sizes are 33 and 15: a pointer
        // straight up gets 15, one to the side 33. Sine and cosine are never both 0, so the
        // division holds.
        const QSizeF half = text / 2 + textClearance * mDiameter;
        const double turn = qDegreesToRadians(mReading.angle - halfSweep);
        return 1 / std::max(std::abs(std::sin(turn)) / half.width(), std::abs(std::cos(turn)) / half.height());
    }

    /// Where the text is in its way, the pointer slides outwards, at most until it joins the arc.
    void paintPointer(const Pointer& pointer, QSizeF text, const QColor& colour) const {
        if (!mFace.showsArrow)
            return;
        const bool isImage = mFace.look == DialFace::Look::Image;
        const double arcRadius = (isImage ? imageArcRadius : 0.5) * mDiameter;
        // The pointer's own length is added because reach is measured to its outer end. On a disc
        // of 100, a clear distance of 33 and a length of 12 give 45, beyond the usual 42 and
        // within the arc's 50.
        const double reach =
            std::max(pointer.reach, std::min(distanceClearOf(text) + pointer.size.height(), arcRadius));
        const double corner = pointer.size.width() / 4;
        // Restored at the end, since the disc draws its arc afterwards in the widget's own
        // coordinates.
        mPainter.save();
        mPainter.translate(QRectF(mCircle).center());
        mPainter.rotate(mReading.angle - halfSweep);
        mPainter.setPen(QPen(colour, static_cast<int>(0.4 * pointer.weight)));
        mPainter.setBrush(colour);
        // Drawn upwards from the centre, as y grows downwards; the rotation then turns it to the
        // value.
        mPainter.drawRoundedRect(QRectF({-pointer.size.width() / 2, -reach}, pointer.size), corner, corner);
        mPainter.restore();
    }

    // Fitting the sample, not the text, keeps the point size steady while the value changes.
    QSizeF paintFittedText(const QRect& box, const QString& sample, const QColor& colour) const {
        return paintText(box, GlobalFont::getSuitablePointSize(mReading.font, sample, box), colour);
    }

    /// Returns the size that the digits take.
    QSizeF paintText(const QRect& box, int points, const QColor& colour) const {
        // A default QSizeF counts as empty, which leaves the pointer at its usual reach.
        if (mReading.text.isEmpty())
            return {};
        // A value may be longer than the sample. It must neither lose its sign at the box's edge nor leave the knob.
        const QFont font = shrunkToWidth(Styling::withPointSize(mReading.font, points), mReading.text,
                                         static_cast<int>(widestText * mDiameter));
        mPainter.setFont(font);
        mPainter.setPen(colour);
        mPainter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, mReading.text);
        const QFontMetricsF metrics(font);
        // The height of capitals stands for the digits. The full line height would push the
        // pointer out further than needed.
        return {metrics.horizontalAdvance(mReading.text), metrics.capHeight()};
    }

    QPainter& mPainter;
    // Held by reference, so face and reading must outlive this object.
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
    // The pen is centred on the circle's line, so the drawn looks need a margin to keep its outer
    // half inside. A disc of 100 by 80 gets a circle of 70 at (15, 5), an image one of 80 at (10,
    // 0).
    const int margin = look == Look::Image ? 0 : rimWidth(size);
    return {(size.width() - side) / 2 + margin, (size.height() - side) / 2 + margin, side - 2 * margin,
            side - 2 * margin};
}

QRect DialFace::textBand(const QRect& circle, double widthShare) {
    const int width = static_cast<int>(widthShare * circle.width());
    const int height = static_cast<int>(textHeight * circle.height());
    // The factor 0.48 puts the band a little above the middle: in a circle of 100 at top 0, a band
    // of 30 starts at 33, not 35.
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
