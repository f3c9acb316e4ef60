/*
 * Lays out a level meter for one size and renders it as two pictures, one dark with the scale and
 * one fully lit. The constructor works in a fixed order: columns and bars, then the fonts measured
 * against them, then the pictures, whose cache key reads both results. Layout is done as if the
 * meter stood upright, and placed() turns the rectangles of a horizontal one. paint() restores the
 * dark picture in the given area, copies the lit parts that a reading calls for over it, and draws
 * the peak figures last. changedRect() tells how small that area may be.
 */
#include "MeterFace.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr QColor trackColor{0x2B, 0x2B, 0x2B};
constexpr QColor lampOffColor{0x3C, 0x3C, 0x3C};
constexpr QColor scaleColor{0x8A, 0x8A, 0x8A};
constexpr QColor scaleLineColor{0x4A, 0x4A, 0x4A};
constexpr QColor yellow{0xF0, 0xC6, 0x45};
constexpr QColor red{0xF0, 0x4B, 0x4B};
constexpr int yellowFromDb = -12;
constexpr int redFromDb = -6;
constexpr int markThickness = 2;
constexpr int smallestFontPixels = 6;

/// A labelled level and how far down the bar it stands. The loud end, where a dB matters most, gets the most room.
struct ScaleMark {
    int db;
    double depth;
};

// Any floor other than longFloor gets the short scale. The arrays are static, so the span outlives
// the call. Levels must fall and depths rise from 0 to 1, since yOf() searches and interpolates in
// that order.
std::span<const ScaleMark> scaleMarks(int floor) {
    static constexpr ScaleMark shortScale[] = {{0, 0}, {-6, .16}, {-12, .32}, {-24, .55}, {-36, .75}, {-60, 1}};
    static constexpr ScaleMark longScale[] = {{0, 0},     {-6, .13},  {-12, .26}, {-24, .43},
                                              {-36, .59}, {-48, .73}, {-60, .86}, {-90, 1}};
    if (floor == MeterDesign::longFloor)
        return longScale;
    return shortScale;
}

QString labelOf(int db) {
    return db == MeterDesign::longFloor ? QStringLiteral("-∞") : QString::number(db);
}

/// The font at the largest size at which the widest label fits the box.
QFont fitted(QFont font, double width, double height) {
    constexpr int trialPixels = 100;
    font.setPixelSize(trialPixels);
    // The advance grows nearly in proportion to the pixel size, so one trial is enough: if the
    // label takes 150 at 100 pixels, a width of 30 allows 20. The smallest size holds even where
    // the box has no room for it.
    const double byWidth = trialPixels * width / QFontMetricsF(font).horizontalAdvance(QStringLiteral("-60"));
    font.setPixelSize(std::max(smallestFontPixels, qRound(std::min(byWidth, height))));
    return font;
}

/// Draws the digits themselves centred on a point, but never across the edge of the bounds.
void drawLabel(QPainter& painter, const QString& text, QPointF centre, const QRect& bounds) {
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.capHeight();
    // The left and upper limits are applied last, so a label too big for the bounds keeps its
    // beginning and its top, and runs over at the other end.
    const double left = std::min(centre.x() - width / 2, bounds.x() + bounds.width() - width);
    const double baseline = std::min<double>(centre.y() + height / 2, bounds.y() + bounds.height());
    painter.drawText(QPointF(std::max<double>(left, bounds.x()), std::round(std::max(baseline, bounds.y() + height))),
                     text);
}

void copyArea(QPainter& painter, const QPixmap& picture, const QRect& area) {
    if (area.isEmpty())
        return;
    // The target is in logical units but the source in the picture's own pixels: at a ratio of
    // 1.5, an area that starts at x 10 is read from 15.
    const qreal ratio = picture.devicePixelRatio();
    painter.drawPixmap(QRectF(area), picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

} // namespace

MeterFace::MeterFace(MeterDesign design, QSize size, qreal pixelRatio)
    : mDesign(std::move(design)), mSize(size), mUpright(mDesign.horizontal ? size.transposed() : size),
      mPixelRatio(pixelRatio) {
    layOutColumns();
    fitFonts();
    mDark = picture(false);
    mLit = picture(true);
}

void MeterFace::layOutColumns() {
    const double unit = mUpright.width() / 100.0;
    double total = 0;
    for (const MeterDesign::Column& column : std::as_const(mDesign.columns))
        total += mDesign.widths[column.ratio] * unit;

    double x = (mUpright.width() - total) / 2;
    for (const MeterDesign::Column& column : std::as_const(mDesign.columns)) {
        // Only the drawn width is rounded, while x advances by the exact one, so rounding errors
        // don't add up from column to column.
        const double exact = mDesign.widths[column.ratio] * unit;
        const int width = std::max(1, qRound(exact));
        int left = qRound(x + (exact - width) / 2);
        if (mDesign.mirrored)
            left = mUpright.width() - left - width;
        // A hidden bar still takes up its width, but its rectangles stay empty, so nothing is
        // drawn or copied for it.
        if (column.kind == MeterDesign::Column::Scale)
            mScale = QRect(left, 0, width, mUpright.height());
        else if (column.kind == MeterDesign::Column::Bar && column.bar != mDesign.hiddenBar)
            layOutBar(column.bar, left, width);
        x += exact;
    }
}

void MeterFace::layOutBar(int bar, int left, int width) {
    const auto& [text, textGap, lamp, lampGap, track, bottom] = mDesign.heights;
    const double unit = mUpright.height() / 100.0;
    const double top = (100 - text - textGap - lamp - lampGap - track - bottom) * unit / 2;
    const double lampTop = top + (text + textGap) * unit;
    // Both values come out the same for every bar, as they depend on the heights alone, and yOf()
    // builds on them. The length is the difference of two rounded edges, so the lower edge is off
    // by no more than its own rounding. With heights of 10, 2, 3, 2, 80 and 3 in 200 pixels, the
    // track starts at 34 and is 160 long.
    mTrackTop = qRound(lampTop + (lamp + lampGap) * unit);
    mTrackLength = qRound(lampTop + (lamp + lampGap + track) * unit) - mTrackTop;

    // In a small meter the lamp must still be seen, and stand clear of the bar.
    const int lampHeight = std::max(2, qRound(lamp * unit));
    // With the track at 5, a lamp 2 high and lampTop at 4, the lamp moves up to 2, which leaves
    // row 4 free.
    const int lampY = std::max(0, std::min(qRound(lampTop), mTrackTop - lampHeight - 1));
    mBars[bar].track = QRect(left, mTrackTop, width, mTrackLength);
    mBars[bar].lamp = QRect(left, lampY, width, lampHeight);
    if (mDesign.peak == MeterDesign::Peak::Text && text > 0) {
        // Three characters are wider than a bar, so the text may reach as far again to either side.
        const int textTop = std::max(0, qRound(top));
        const QRect box(left - width, textTop, 3 * width, std::min(qRound((text + textGap) * unit), lampY - textTop));
        // Stored already turned, because it is cut to mSize, which isn't upright. Users of the
        // text box must not pass it through placed() again.
        mBars[bar].text = placed(box) & QRect(QPoint(), mSize);
    }
}

void MeterFace::fitFonts() {
    const QRect scale = placed(mScale);
    // The closest marks are 0.13 of the track apart, on the long scale, so labels sized for 0.1 of
    // it across or 0.055 in height leave a gap to the next.
    mScaleFont = mDesign.horizontal ? fitted(mDesign.font, mTrackLength * 0.1, scale.height())
                                    : fitted(mDesign.font, scale.width() * 0.9, mTrackLength * 0.055);
    const QRect text = mBars[0].text;
    // The box of bar 0 sets the size for all bars. pixelSize() can be relied on here because
    // fitted() sets its fonts in pixels.
    mPeakFont = fitted(mDesign.font, text.width(), std::min(text.height() * 1.0, mScaleFont.pixelSize() * 1.2));
}

QRect MeterFace::placed(const QRect& upright) const {
    if (!mDesign.horizontal)
        return upright;
    // The upright top, the loud end, goes to the right: in a meter of 200 by 40, a rectangle at
    // (10, 20) of 8 by 100 becomes one at (80, 10) of 100 by 8.
    return {mSize.width() - upright.y() - upright.height(), upright.x(), upright.height(), upright.width()};
}

int MeterFace::yOf(int db) const {
    const auto marks = scaleMarks(mDesign.floor);
    // The search skips the first mark, so there is always one before the result, and it falls back
    // on the last mark when no other is low enough.
    const auto lower = std::find_if(marks.begin() + 1, marks.end() - 1, [db](ScaleMark mark) { return mark.db <= db; });
    const ScaleMark upper = *(lower - 1);
    // On the short scale -18 lies halfway between -12 and -24, at a depth of 0.435, or 87 pixels
    // down a track of 200. Nothing is clamped: a level outside the scale lands beyond the bar.
    const double depth = std::lerp(upper.depth, lower->depth, double(db - upper.db) / (lower->db - upper.db));
    return mTrackTop + qRound(depth * mTrackLength);
}

QRect MeterFace::span(int bar, int fromDb, int toDb) const {
    const QRect& track = mBars[bar].track;
    // The levels may come in either order, and equal ones give an empty rectangle.
    const int top = yOf(std::max(fromDb, toDb));
    return placed({track.x(), top, track.width(), yOf(std::min(fromDb, toDb)) - top});
}

QRect MeterFace::markRect(int bar, int db) const {
    const QRect& track = mBars[bar].track;
    return db > mDesign.floor ? placed(QRect(track.x(), yOf(db), track.width(), markThickness) & track) : QRect();
}

QRect MeterFace::changedRect(int bar, const Reading& from, const Reading& to) const {
    if (bar == mDesign.hiddenBar)
        return {};
    QRect changed;
    // Only the strip between the two levels changes. A mark that the level passes needs no entry
    // of its own, since its pixels are lit either way.
    if (from.level != to.level)
        changed |= span(bar, from.level, to.level);
    if (from.mark != to.mark)
        changed |= markRect(bar, from.mark) | markRect(bar, to.mark);
    if (from.peak != to.peak && mDesign.peak == MeterDesign::Peak::Mark)
        changed |= markRect(bar, from.peak) | markRect(bar, to.peak);
    // The figures turn red with the clip lamp, so they change even when the peak stays the same.
    if (from.peak != to.peak || from.clip != to.clip)
        changed |= mBars[bar].text;
    if (from.clip != to.clip)
        changed |= lampRect(bar);
    return changed;
}

void MeterFace::paint(QPainter& painter, const QRect& area, const QList<Reading>& readings) const {
    // This must come first, as it wipes what the area showed before, old figures included. There
    // may be no more readings than mBars has entries.
    copyArea(painter, mDark, area);
    for (int bar = 0; bar < readings.size(); ++bar) {
        const Reading& reading = readings[bar];
        copyArea(painter, mLit, span(bar, mDesign.floor, reading.level) & area);
        if (reading.mark > reading.level)
            copyArea(painter, mLit, markRect(bar, reading.mark) & area);
        if (mDesign.peak == MeterDesign::Peak::Mark && reading.peak > reading.level)
            copyArea(painter, mLit, markRect(bar, reading.peak) & area);
        if (reading.clip)
            copyArea(painter, mLit, lampRect(bar) & area);
        if (mBars[bar].text.intersects(area))
            drawPeakText(painter, mBars[bar], reading);
    }
}

void MeterFace::drawPeakText(QPainter& painter, const Bar& bar, const Reading& reading) const {
    // The text box may have been cut at the meter's edge, so its own centre can be off the bar. A
    // bar 16 wide at x 4 has a box from 0 to 36 with its centre at 18, while the bar's is at 12.
    const QPointF box = QRectF(bar.text).center();
    const QPointF track = QRectF(placed(bar.track)).center();
    painter.setClipRect(bar.text);
    painter.setFont(mPeakFont);
    painter.setPen(reading.clip ? red : reading.peak > mDesign.floor ? Theme::textOn : scaleColor);
    drawLabel(painter, QString::number(reading.peak),
              mDesign.horizontal ? QPointF(box.x(), track.y()) : QPointF(track.x(), box.y()), bar.text);
    painter.setClipping(false);
}

QPixmap MeterFace::picture(bool lit) const {
    const QString key = pictureKey(lit);
    QPixmap picture;
    if (mSize.isEmpty() || QPixmapCache::find(key, &picture))
        return picture;

    // Rounded up so that a fractional ratio leaves no edge uncovered: 33 at 1.25 makes 41.25 and
    // takes 42 pixels.
    picture = QPixmap(int(std::ceil(mSize.width() * mPixelRatio)), int(std::ceil(mSize.height() * mPixelRatio)));
    picture.setDevicePixelRatio(mPixelRatio);
    picture.fill(mDesign.background);
    {
        // The block ends the painter before the picture is copied into the cache.
        QPainter painter(&picture);
        // The lit picture has no scale, so only bars, marks and lamps may be copied from it.
        // Drawing the scale before antialiasing is switched on keeps the tick lines sharp.
        if (!lit)
            drawScale(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Bar& bar : mBars) {
            if (!bar.track.isEmpty())
                drawBar(painter, bar, lit);
        }
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

QString MeterFace::pictureKey(bool lit) const {
    // The key has to name everything that drawBar() and drawScale() read and that can differ
    // between meters, or one meter would get another's picture. The peak font and text box are
    // left out because paint() draws the figures itself.
    QString key = QString::asprintf("meter %d %dx%d %g %d %d %d %g %x %d+%d ", lit, mSize.width(), mSize.height(),
                                    mPixelRatio, mDesign.floor, mDesign.horizontal, mDesign.scaleLinesHidden,
                                    mDesign.roundness, mDesign.background.rgba(), mScale.x(), mScale.width());
    for (const Bar& bar : mBars) {
        key += QString::asprintf("%d %d %d %d %d %d ", bar.track.x(), bar.track.y(), bar.track.width(),
                                 bar.track.height(), bar.lamp.y(), bar.lamp.height());
    }
    return key + mScaleFont.key();
}

void MeterFace::drawBar(QPainter& painter, const Bar& bar, bool lit) const {
    const QRectF track = placed(bar.track);
    QLinearGradient zones(mDesign.horizontal ? track.topRight() : track.topLeft(),
                          mDesign.horizontal ? track.topLeft() : track.bottomLeft());
    const auto setZone = [&](int topDb, int bottomDb, const QColor& top, const QColor& bottom) {
        // The tenth of a pixel keeps this stop apart from the one that ends the zone above, which
        // gives a hard edge: on a track of 200, red ends at 0.16 and yellow begins at 0.1605. The
        // limit of 1 keeps the stop in the range a gradient accepts.
        zones.setColorAt(std::min(1.0, (yOf(topDb) - mTrackTop + 0.1) / mTrackLength), top);
        zones.setColorAt(double(yOf(bottomDb) - mTrackTop) / mTrackLength, bottom);
    };
    setZone(0, redFromDb, red, red);
    setZone(redFromDb, yellowFromDb, yellow, yellow);
    setZone(yellowFromDb, mDesign.floor, Theme::accent, Theme::buttonOn);

    const double radius = bar.track.width() * mDesign.roundness;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? QBrush(zones) : QBrush(trackColor));
    painter.drawRoundedRect(track, radius, radius);

    const double lampRadius = std::min(radius, bar.lamp.height() / 2.0);
    painter.setBrush(lit ? red : lampOffColor);
    painter.drawRoundedRect(placed(bar.lamp), lampRadius, lampRadius);
}

void MeterFace::drawScale(QPainter& painter) const {
    // A tick line reaches from the scale towards the nearest bar on each side.
    int roomLeft = mUpright.width();
    int roomRight = mUpright.width();
    for (const Bar& bar : mBars) {
        if (bar.track.isEmpty())
            continue;
        if (bar.track.x() < mScale.x())
            roomLeft = std::min(roomLeft, mScale.left() - bar.track.right() - 1);
        else
            roomRight = std::min(roomRight, bar.track.left() - mScale.right() - 1);
    }
    // A room still equal to the full width means that no bar stands on that side, and the line
    // gets no length.
    const auto lineLength = [this](int room) { return room == mUpright.width() ? 0 : std::max(1, room / 2); };
    const int left = lineLength(roomLeft);
    const int right = lineLength(roomRight);

    painter.setFont(mScaleFont);
    painter.setPen(scaleColor);
    for (const ScaleMark& mark : scaleMarks(mDesign.floor)) {
        // The floor's own position is one row past the track, so its line moves up into the last
        // row.
        const int y = std::min(yOf(mark.db), mTrackTop + mTrackLength - 1);
        const QRectF row = placed({mScale.x(), y, mScale.width(), 1});
        drawLabel(painter, labelOf(mark.db), row.center(), {QPoint(), mSize});
        if (mDesign.scaleLinesHidden)
            continue;
        painter.fillRect(placed({mScale.left() - (roomLeft + left + 1) / 2, y, left, 1}), scaleLineColor);
        painter.fillRect(placed({mScale.right() + 1 + (roomRight - right + 1) / 2, y, right, 1}), scaleLineColor);
    }
}
