/*
 * Draws the device picture and, over it, a changing run of red dots. The dot positions are parsed
 * once, at construction; each resize scales them to the widget and drops the cached picture. The
 * timer only picks the bounds of the next run and asks for a repaint. Painting lights the dots and
 * moves the start up to the end, from where the next tick goes on.
 */
#include "Q91_PrivateWidget6.h"

#include "SvgPixmap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The units of the dot coordinates. It is both the widget's first size and the divisor for
// scaling, so a new drawing needs its size and its dots changed together.
constexpr QSize drawingSize{205, 427};
constexpr auto tick = 50ms;

/// Where Q91Device.svg has its dots, row by row.
constexpr char dotsJson[] = R"({"groups": [
  {"y": 111.46, "elements": [
    {"x": 74.28, "y": 111.46, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 111.46, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 111.46, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 111.46, "width": 3.4, "height": 3.4}]},
  {"y": 122.79, "elements": [
    {"x": 74.28, "y": 122.79, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 122.79, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 122.79, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 122.79, "width": 3.4, "height": 3.4}]},
  {"y": 134.13, "elements": [
    {"x": 74.28, "y": 134.13, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 134.13, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 134.13, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 134.13, "width": 3.4, "height": 3.4}]},
  {"y": 145.47, "elements": [
    {"x": 74.28, "y": 145.47, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 145.47, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 145.47, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 145.47, "width": 3.4, "height": 3.4}]},
  {"y": 156.81, "elements": [
    {"x": 74.28, "y": 156.81, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 156.81, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 156.81, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 156.81, "width": 3.4, "height": 3.4}]},
  {"y": 168.15, "elements": [
    {"x": 74.28, "y": 168.15, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 168.15, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 168.15, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 168.15, "width": 3.4, "height": 3.4}]},
  {"y": 179.49, "elements": [
    {"x": 74.28, "y": 179.49, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 179.49, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 179.49, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 179.49, "width": 3.4, "height": 3.4}]},
  {"y": 190.83, "elements": [
    {"x": 74.28, "y": 190.83, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 190.83, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 190.83, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 190.83, "width": 3.4, "height": 3.4}]},
  {"y": 202.16, "elements": [
    {"x": 74.28, "y": 202.16, "width": 3.4, "height": 3.4},
    {"x": 88.45, "y": 202.16, "width": 3.4, "height": 3.4},
    {"x": 116.8, "y": 202.16, "width": 3.4, "height": 3.4},
    {"x": 130.97, "y": 202.16, "width": 3.4, "height": 3.4}]},
  {"y": 219.17, "elements": [
    {"x": 43.1, "y": 219.17, "width": 3.4, "height": 3.4},
    {"x": 82.78, "y": 219.17, "width": 3.4, "height": 3.4},
    {"x": 122.47, "y": 219.17, "width": 3.4, "height": 3.4}]},
  {"y": 227.68, "elements": [
    {"x": 43.1, "y": 227.68, "width": 3.4, "height": 3.4},
    {"x": 82.78, "y": 227.68, "width": 3.4, "height": 3.4},
    {"x": 122.47, "y": 227.68, "width": 3.4, "height": 3.4}]},
  {"y": 236.18, "elements": [
    {"x": 43.1, "y": 236.18, "width": 3.4, "height": 3.4},
    {"x": 82.78, "y": 236.18, "width": 3.4, "height": 3.4},
    {"x": 122.47, "y": 236.18, "width": 3.4, "height": 3.4}]},
  {"y": 251.77, "elements": [
    {"x": 43.1, "y": 251.77, "width": 3.4, "height": 3.4},
    {"x": 82.78, "y": 251.77, "width": 3.4, "height": 3.4}]},
  {"y": 260.27, "elements": [
    {"x": 43.1, "y": 260.27, "width": 3.4, "height": 3.4},
    {"x": 82.78, "y": 260.27, "width": 3.4, "height": 3.4},
    {"x": 122.47, "y": 260.27, "width": 3.4, "height": 3.4},
    {"x": 162.15, "y": 260.27, "width": 3.4, "height": 3.4}]},
  {"y": 402.7, "elements": [
    {"x": 153.7, "y": 402.7, "width": 3.4, "height": 3.4},
    {"x": 102.7, "y": 402.7, "width": 3.4, "height": 3.4},
    {"x": 52.7, "y": 402.7, "width": 3.4, "height": 3.4}]}
]})";

} // namespace

Q91_PrivateWidget6::Q91_PrivateWidget6(QWidget* parent) : QWidget(parent), mCircles(parseSvgJson()) {
    resize(drawingSize);
    // The timer can fire before the first resize has filled the scaled list; timerEvent() then
    // returns early.
    startTimer(tick, Qt::CoarseTimer);
}

// Text that does not parse gives an empty list, and a missing number reads as 0. The order of the
// text is the order of a run: the bottom row is listed with falling x, so a run passes it from
// right to left.
QList<Q91_PrivateWidget6::SvgCircle> Q91_PrivateWidget6::parseSvgJson() {
    QList<SvgCircle> dots;
    const QJsonArray groups = QJsonDocument::fromJson(dotsJson).object().value("groups").toArray();
    for (const QJsonValue group : groups) {
        const QJsonArray elements = group["elements"].toArray();
        for (const QJsonValue dot : elements)
            dots.append({dot["x"].toDouble(), dot["y"].toDouble(), dot["width"].toDouble(), dot["height"].toDouble()});
    }
    return dots;
}

QList<Q91_PrivateWidget6::SvgCircle> Q91_PrivateWidget6::scaleElements(const QList<SvgCircle>& list) const {
    // The casts keep the fraction, as 300 / 205 in whole numbers would be 1. The factors are
    // independent: in a widget of 410 by 427 a dot at x 74.28 moves to 148.56 and becomes an
    // ellipse 6.8 wide and 3.4 high.
    const double across = static_cast<double>(width()) / drawingSize.width();
    const double down = static_cast<double>(height()) / drawingSize.height();
    QList<SvgCircle> scaled;
    for (const SvgCircle& dot : list)
        scaled.append({dot.x * across, dot.y * down, dot.width * across, dot.height * down});
    return scaled;
}

void Q91_PrivateWidget6::timerEvent(QTimerEvent*) {
    // A run starts where the last one ended, but always in the first half of the dots.
    const qsizetype starts = (mScaledCircles.size() - 1) / 2;
    // With fewer than three dots the remainder below would divide by zero.
    if (starts <= 0)
        return;
    // The 54 dots give 26 starts, so after a run that ended at 40 the next begins at 14.
    mRunStart %= starts;
    // An end at or before the start makes an empty run, and that tick lights nothing.
    mRunEnd = QRandomGenerator::global()->generate() % mScaledCircles.size();
    update();
}

void Q91_PrivateWidget6::paintEvent(QPaintEvent*) {
    // Besides a resize, a changed pixel ratio, as on a move to another screen, calls for a new
    // picture.
    if (mPixmap.isNull() || mPixmap.devicePixelRatio() != devicePixelRatio())
        mPixmap = renderSvg(":/Icon/Q91Device.svg", size(), devicePixelRatio());

    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    // The member itself is the counter, so painting uses the run up: another repaint before the
    // next tick draws the picture alone.
    for (; mRunStart < mRunEnd; ++mRunStart) {
        const SvgCircle& dot = mScaledCircles.at(mRunStart);
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.width / 2, dot.height / 2);
    }
}

void Q91_PrivateWidget6::resizeEvent(QResizeEvent*) {
    // Scaling starts from the original dots, so rounding does not add up over many resizes. The
    // number of dots stays the same, which keeps the bounds of a waiting run valid.
    mScaledCircles = scaleElements(mCircles);
    // paintEvent() does not compare sizes, so a picture kept here would stay at the old size.
    mPixmap = {};
    update();
}
