/*
 * Keeps named curves and picture handles as plain points and copies them to Qt Charts series only
 * when they can be seen. The axes and the range come first, because a series is attached to the
 * axes that exist when it is added, and the range sets the tolerance, the bounds and the length of
 * the guides. New points go through setPoints into a Curve, and catchUp hands them to the series,
 * at once or when the curve or the widget is shown. Dragging with the mouse takes the same path.
 */
#include "Chart.h"

#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor gridColor{0x33, 0x33, 0x33};
constexpr QColor minorGridColor{0x22, 0x22, 0x22};
constexpr QColor guideColor{0x5A, 0x5A, 0x5A};
constexpr QColor labelColor{0x8A, 0x8A, 0x8A};
constexpr double invisibleShare = 0.0005; // of the plot's height
// Five ticks make four gaps: 10 dB each over the equaliser's 40, 12 dB over the compressor's 48.
// drawForeground counts with the same number, which keeps its labels on the grid lines.
constexpr int tickCount = 5;
constexpr const char* lockX = "LockX";
constexpr const char* lockY = "LockY";

QValueAxis* newDecibelAxis() {
    auto* axis = new QValueAxis;
    axis->setTickCount(tickCount);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

/// The points that shape a curve: lines between them miss none of the others by more than the tolerance. Painting
/// takes time for every point, and most of a response curve runs straight.
QList<QPointF> thinned(const QList<QPointF>& points, double tolerance, bool logarithmic) {
    // Empty input gives an empty list here, and the loop below then never runs, so kept.last()
    // always has a point.
    QList<QPointF> kept = points.mid(0, 1);
    const auto slopeTo = [&](QPointF point, double lift) {
        const QPointF start = kept.last();
        const double run = logarithmic ? std::log(point.x() / start.x()) : point.x() - start.x();
        return (point.y() + lift - start.y()) / run;
    };

    // The slopes at which a line from the last point kept passes all points skipped since.
    double lowest = -qInf();
    double highest = qInf();
    for (qsizetype i = 1; i < points.size(); ++i) {
        // The last point is always kept, and so is one whose neighbours do not rise strictly in x,
        // which also keeps slopeTo from dividing by zero.
        if (i + 1 < points.size() && kept.last().x() < points[i].x() && points[i].x() < points[i + 1].x()) {
            // Each skipped point narrows the range of slopes. From (0, 0) with a tolerance of
            // 0.02, the point (1, 0.01) allows -0.01 to 0.03; a next point (2, 0) has slope 0, so
            // (1, 0.01) is dropped.
            lowest = std::max(lowest, slopeTo(points[i], -tolerance));
            highest = std::min(highest, slopeTo(points[i], tolerance));
            if (const double onward = slopeTo(points[i + 1], 0); lowest <= onward && onward <= highest)
                continue;
        }
        kept.append(points[i]);
        // The slopes were measured from the previous kept point and mean nothing from the new one.
        lowest = -qInf();
        highest = qInf();
    }
    return kept;
}

} // namespace

Chart::Chart(QWidget* parent) : QChartView(parent) {
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Scene items get no mouse events; the handlers at the end of this file do the dragging.
    setInteractive(false);
    setBackgroundRole(QPalette::NoRole);
    viewport()->setAutoFillBackground(false);
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);

    chart()->legend()->hide();
    chart()->setBackgroundVisible(false);
    chart()->setMargins({});
    setChartContentsMargins(0, 0, 0, 0);
}

void Chart::setChartDefaultEqualizer() {
    auto* frequency = new QLogValueAxis;
    // Makes thinned measure runs along x as ratios, since a line that is straight on this axis is
    // straight in log(x).
    mLogarithmic = true;
    frequency->setMinorTickCount(8);
    frequency->setLabelFormat(QStringLiteral("%d"));
    setAxes(frequency, newDecibelAxis(), QRectF(QPointF(20, -20), QPointF(22000, 20)));
}

// The axes' own labels are hidden, and drawForeground paints others inside the plot.
void Chart::setChartDefaultCompressor() {
    setAxes(newDecibelAxis(), newDecibelAxis(), QRectF(QPointF(-48, -48), QPointF(0, 0)));
    for (QAbstractAxis* axis : chart()->axes())
        axis->setLabelsVisible(false);
    mHasAxisLabels = true;
}

void Chart::setAxes(QAbstractAxis* bottom, QAbstractAxis* left, const QRectF& range) {
    mRange = range;
    bottom->setRange(range.left(), range.right());
    // In the ranges passed here, top() is the lowest level and bottom() the highest, because
    // QRectF takes top as the smaller y. The height therefore stays positive, as catchUp and the
    // clamping of a dragged handle need.
    left->setRange(range.top(), range.bottom());
    chart()->addAxis(bottom, Qt::AlignBottom);
    chart()->addAxis(left, Qt::AlignLeft);
    for (QAbstractAxis* axis : {bottom, left}) {
        axis->setLineVisible(false);
        axis->setGridLinePen(QPen(gridColor));
        axis->setMinorGridLinePen(QPen(minorGridColor));
        axis->setLabelsColor(labelColor);
        axis->setTruncateLabels(false);
    }
}

// Stops only the labels that drawForeground paints; those of the axes themselves stay as they are.
void Chart::removeAxisLabel() {
    mHasAxisLabels = false;
    viewport()->update();
}

void Chart::setChartFont(const QFont& font) {
    if (font == mFont)
        return;
    mFont = font;
    // Only axes that exist by now take the font, so the set-up has to come before this.
    for (QAbstractAxis* axis : chart()->axes())
        axis->setLabelsFont(font);
    viewport()->update();
}

void Chart::setChartContentsMargins(int left, int top, int right, int bottom) {
    chart()->layout()->setContentsMargins(left, top, right, bottom);
}

template <typename Series>
Chart::Curve Chart::attach(const QString& name, const QPen& pen) {
    auto* series = new Series;
    series->setName(name);
    series->setPen(pen);
    // The chart takes ownership of the series, so a Curve holds a bare pointer. A series can be
    // attached to an axis only after it has joined the chart.
    chart()->addSeries(series);
    for (QAbstractAxis* axis : chart()->axes())
        series->attachAxis(axis);
    return {.series = series};
}

void Chart::addLineSeries(const QString& name, const QColor& colour, double width, Qt::PenStyle style) {
    // A solid line is painted piece by piece, and round ends close the joints.
    const QPen pen(colour, width, style, style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
    // A name already in use keeps its curve, with its first pen and its points.
    if (!mCurves.contains(name))
        mCurves.insert(name, attach<QLineSeries>(name, pen));
}

void Chart::addSplineSeries(const QString& name, const QColor& colour, double width, Qt::PenStyle style) {
    addLineSeries(name, colour, width, style);
}

void Chart::modifyLineSeriesData(const QString& name, const QList<QPointF>& points) {
    if (mCurves.contains(name))
        setPoints(mCurves[name], points);
}

void Chart::modifySplineSeriesData(const QString& name, const QList<QPointF>& points) {
    modifyLineSeriesData(name, points);
}

void Chart::setSplineSeriesVisible(const QString& name, bool visible) {
    if (mCurves.contains(name))
        setShown(mCurves[name], visible);
}

bool Chart::isSeriesVisible(const QString& name) const {
    return mCurves.contains(name) && mCurves[name].series->isVisible();
}

void Chart::setPoints(Curve& curve, const QList<QPointF>& points) {
    // Compared with the full list as it was given, not with the thinned points in the series, so
    // repeated data costs no new layout.
    if (points == curve.points)
        return;
    curve.points = points;
    curve.stale = true;
    catchUp(curve);
}

void Chart::setShown(Curve& curve, bool shown) {
    curve.series->setVisible(shown);
    // A curve that becomes visible may have received points while hidden; when it is being hidden,
    // this returns at once.
    catchUp(curve);
}

// Called after each change that can make a curve seen or out of date. Unless both the widget and
// the series are visible, the curve stays stale and a later call does the work. With the
// equaliser's range of 40 dB, the tolerance is 40 * 0.0005 = 0.02 dB and the limit 4000 dB either
// way.
void Chart::catchUp(Curve& curve) {
    if (!curve.stale || !isVisible() || !curve.series->isVisible())
        return;
    curve.stale = false;
    QList<QPointF> points = thinned(curve.points, mRange.height() * invisibleShare, mLogarithmic);
    // Qt Charts drops a whole curve whose outline outgrows the range of an int.
    const double limit = 100 * mRange.height();
    for (QPointF& point : points)
        point.setY(qBound(-limit, point.y(), limit));
    curve.series->replace(points);
}

void Chart::addHandle(const QString& name, QPointF position, const QString& imagePath) {
    if (mHandles.contains(name))
        return;
    const QPen guidePen(guideColor, 1, Qt::DashLine);
    Handle& handle = mHandles[name];
    // The guides have no name and are not in mCurves, so they can be reached only through their
    // handle.
    handle.horizontalGuide = attach<QLineSeries>({}, guidePen);
    handle.verticalGuide = attach<QLineSeries>({}, guidePen);
    handle.marker = attach<QScatterSeries>(name, QPen(Qt::transparent));
    handle.marker.series->setLightMarker(QImage(imagePath));
    handle.marker.series->setMarkerSize(handleSize());
    setHandleAxisLock(name, false);
    // Comes after the entry and its three series exist, since setHandlePosition ignores unknown
    // names and fills all three.
    setHandlePosition(name, position);
}

void Chart::setHandlePosition(const QString& name, QPointF position) {
    if (!mHandles.contains(name))
        return;
    Handle& handle = mHandles[name];
    setPoints(handle.marker, {position});
    // For a handle at (1000, 6) in the equaliser, one guide runs from (20, 6) to (22000, 6) and
    // the other from (1000, -20) to (1000, 20).
    setPoints(handle.horizontalGuide, {{mRange.left(), position.y()}, {mRange.right(), position.y()}});
    setPoints(handle.verticalGuide, {{position.x(), mRange.top()}, {position.x(), mRange.bottom()}});
}

void Chart::setHandleVisible(const QString& name, bool visible) {
    if (mHandles.contains(name))
        setShown(mHandles[name].marker, visible);
}

void Chart::setHandleAxisVisible(const QString& name, bool visible) {
    if (!mHandles.contains(name))
        return;
    setShown(mHandles[name].horizontalGuide, visible);
    setShown(mHandles[name].verticalGuide, visible);
}

// The locks are dynamic properties of the marker series. Both directions are set together here,
// while the mouse handlers read each by itself.
void Chart::setHandleAxisLock(const QString& name, bool lock) {
    if (!mHandles.contains(name))
        return;
    for (const char* direction : {lockX, lockY})
        mHandles[name].marker.series->setProperty(direction, lock);
}

QPointF Chart::handlePosition(const QString& name) const {
    // Read from the stored points rather than the series, so it is right even while the series is
    // stale. An unknown name gives (0, 0).
    return mHandles.value(name).marker.points.value(0);
}

bool Chart::isHandleVisible(const QString& name) const {
    return mHandles.contains(name) && mHandles[name].marker.series->isVisible();
}

double Chart::handleSize() const {
    // Seven hundredths of the shorter side, but at least 8 pixels: a chart of 400 by 300 gets 21.
    // The same number is the reach of a press in mousePressEvent, twice half the marker's width.
    return std::max(8.0, std::min(width(), height()) * 0.07);
}

void Chart::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    for (Curve& curve : mCurves)
        catchUp(curve);
    for (Handle& handle : mHandles) {
        for (Curve* curve : {&handle.marker, &handle.horizontalGuide, &handle.verticalGuide})
            catchUp(*curve);
    }
}

void Chart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    for (const Handle& handle : std::as_const(mHandles))
        handle.marker.series->setMarkerSize(handleSize());
}

void Chart::drawForeground(QPainter* painter, const QRectF&) {
    if (!mHasAxisLabels)
        return;
    const QRectF plot = chart()->plotArea();
    const double inset = QFontMetricsF(mFont).height() / 5;
    painter->setFont(mFont);
    painter->setPen(labelColor);
    // Each label stands in the corner of a grid cell; the far end of the range would share one corner and has none.
    for (int tick = 0; tick < tickCount - 1; ++tick) {
        const double share = double(tick) / (tickCount - 1);
        // One text serves both axes, which holds because the compressor's ranges are equally long
        // and both end at 0 dB, at the right and at the top. Tick 1 has a share of 0.25 and reads
        // -12, a quarter of the plot in from the right and a quarter down from the top.
        const QString text = '-' + QString::number(share * mRange.width());
        painter->drawText(plot.adjusted(0, 0, -share * plot.width() - inset, 0), Qt::AlignRight | Qt::AlignBottom,
                          text);
        painter->drawText(plot.adjusted(inset, share * plot.height(), 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
}

void Chart::mousePressEvent(QMouseEvent* event) {
    mDraggedHandle.clear();
    for (const auto& [name, handle] : mHandles.asKeyValueRange()) {
        const QXYSeries* marker = handle.marker.series;
        const bool locked = marker->property(lockX).toBool() && marker->property(lockY).toBool();
        // Measured in pixels, so that the reach is the same in both directions whatever the axes'
        // scales.
        const QLineF miss(event->position(), chart()->mapToPosition(handlePosition(name)));
        if (event->button() == Qt::LeftButton && marker->isVisible() && !locked && miss.length() <= handleSize())
            mDraggedHandle = name;
    }
    // An empty name means that nothing is dragged. The press is then ignored, and Qt offers it to
    // the parent widget.
    event->setAccepted(!mDraggedHandle.isEmpty());
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(!mDraggedHandle.isEmpty());
    if (mDraggedHandle.isEmpty())
        return;
    const QXYSeries* marker = mHandles[mDraggedHandle].marker.series;
    const QPointF pointer = chart()->mapToValue(event->position());
    // Starts from the present position, so a locked direction keeps its value. A pointer at 30000
    // Hz and 25 dB puts an unlocked handle at (22000, 20).
    QPointF position = handlePosition(mDraggedHandle);
    if (!marker->property(lockX).toBool())
        position.setX(std::clamp(pointer.x(), mRange.left(), mRange.right()));
    if (!marker->property(lockY).toBool())
        position.setY(std::clamp(pointer.y(), mRange.top(), mRange.bottom()));
    setHandlePosition(mDraggedHandle, position);
}

void Chart::mouseReleaseEvent(QMouseEvent* event) {
    // Has to be read before the name is cleared, or the end of a drag would be passed on to the
    // parent.
    event->setAccepted(!mDraggedHandle.isEmpty());
    mDraggedHandle.clear();
}
