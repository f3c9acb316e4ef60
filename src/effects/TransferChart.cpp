/*
 * Draws a compressor curve as three line series and one of two handles, on a Chart that is built
 * when the widget is first shown. The setters keep their data in members, so a curve or font that
 * arrives before then is picked up by showEvent.
 */
#include "TransferChart.h"

#include "Chart.h"
#include "Theme.h"

namespace {

constexpr QColor unreachedColour{0x8E, 0x8E, 0x8E};
constexpr double lineWidth = 2;
constexpr QPointF chartCentre{-24, -24};

} // namespace

TransferChart::TransferChart(const QString& handlePrefix, Axes axes, QWidget* parent)
    : QWidget(parent), mHandlePrefix(handlePrefix), mAxes(axes) {}

QString TransferChart::handleName(bool clipping) const {
    return mHandlePrefix + (clipping ? "Default1" : "Default");
}

void TransferChart::setCurve(const Curve& curve) {
    mCurve = curve;
    // drawCurve uses mChart unchecked, and a widget that was never shown has none. A curve set
    // while hidden waits for the next showEvent.
    if (isVisible())
        drawCurve();
}

void TransferChart::setChartFont(const QFont& font) {
    mFont = font;
    if (mChart)
        mChart->setChartFont(font);
}

void TransferChart::showEvent(QShowEvent*) {
    if (!mChart)
        createChart();
    drawCurve();
}

void TransferChart::resizeEvent(QResizeEvent*) {
    if (mChart)
        mChart->resize(size());
}

void TransferChart::createChart() {
    mChart = new Chart(this);
    mChart->setChartDefaultCompressor();
    mChart->addLineSeries("Green", Theme::accent, lineWidth, Qt::SolidLine);
    mChart->addLineSeries("Red", Theme::accent, lineWidth, Qt::SolidLine);
    mChart->addLineSeries("Gray", unreachedColour, lineWidth, Qt::SolidLine);
    // Both handles start hidden. drawCurve shows one and hides the other by the names in the
    // curve, which must therefore come from handleName.
    for (const bool clipping : {false, true}) {
        const QString name = handleName(clipping);
        mChart->addHandle(name, chartCentre, clipping ? ":/Icon/CompressHandle1.png" : ":/Icon/CompressHandle.png");
        mChart->setHandleAxisVisible(name, false);
        mChart->setHandleAxisLock(name, true);
        mChart->setHandleVisible(name, false);
    }

    if (mAxes == Axes::Labelled)
        mChart->setChartContentsMargins(0, 6, 0, 8);
    else
        mChart->removeAxisLabel();
    // Fonts and resizes that came before the chart existed could not reach it, so both are applied
    // here.
    mChart->setChartFont(mFont);
    mChart->resize(size());
    mChart->show();
}

void TransferChart::drawCurve() {
    mChart->modifyLineSeriesData("Green", mCurve.green);
    mChart->modifyLineSeriesData("Red", mCurve.red);
    mChart->modifyLineSeriesData("Gray", mCurve.gray);
    mChart->setHandlePosition(mCurve.visibleHandle, mCurve.handle);
    mChart->setHandleVisible(mCurve.visibleHandle, true);
    mChart->setHandleVisible(mCurve.hiddenHandle, false);
}
