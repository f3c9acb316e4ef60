/*
 * Builds the four children of the inset and lays them out side by side. Both meters pass through
 * prepared() for a common look, while the reduction bar paints itself. Their values arrive from
 * outside through setReduction() and the header's accessors, and place() has to be called again
 * whenever the area, the window's height or the font changes.
 */
#include "DynamicsDisplay.h"

#include "StripGrid.h"
#include "Theme.h"
#include "TransferChart.h"
#include "VolumeMeterS1M1.h"
#include "VolumeMeterS1M6.h"

#include <QPainter>
#include <QProgressBar>

namespace {

constexpr int fullReduction = 360;
constexpr QColor reductionColour{213, 83, 83, 240};

/// Hangs down from the top, beside the first 36 dB of the input meter.
class ReductionBar : public QProgressBar {
public:
    explicit ReductionBar(QWidget* parent) : QProgressBar(parent) {
        setObjectName("compressMeter");
        setOrientation(Qt::Vertical);
        setInvertedAppearance(true);
        setTextVisible(false);
        setRange(0, fullReduction);
        // Starts full, so the whole bar is painted until the first accepted reduction arrives.
        setValue(fullReduction);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Multiplies before dividing, because the integer quotient of value and range would be 0
        // below full reduction. At 90 tenths, a bar 200 high is filled down to 200 * 90 / 360 =
        // 50.
        QPainter(this).fillRect(0, 0, width(), height() * value() / fullReduction, reductionColour);
    }
};

MonoMeter* prepared(MonoMeter* meter, const char* objectName) {
    meter->setObjectName(objectName);
    meter->setColorBG(Qt::transparent);
    meter->setScaleLineHidden(true);
    meter->setWidthRatio(0, 25, 16, 50);
    meter->setHeightRatio(-1, 3, 2, 1, 91, 3);
    return meter;
}

} // namespace

DynamicsDisplay::DynamicsDisplay(const QString& handlePrefix, QWidget* parent)
    : RoundedPanel("widgetDisplay", Theme::strip, Corners::All, parent),
      mInput(prepared(new VolumeMeterS1M6(this), "volumeLeft")), mReduction(new ReductionBar(this)),
      mChart(new TransferChart(handlePrefix, TransferChart::Axes::Labelled, this)),
      mOutput(prepared(new VolumeMeterS1M1(this), "volumeRight")) {
    mChart->setObjectName("compressorChart");
}

void DynamicsDisplay::setReduction(int tenths) {
    mReduction->setValue(tenths);
}

void DynamicsDisplay::place(const QRect& area, int windowHeight, const QFont& font) {
    setGeometry(area);
    setRadius(int(0.035 * windowHeight));

    // The columns are measured in 284ths of the width: the output meter starts at 255 and is 29
    // wide, which ends it at the right edge.
    const double unit = width() / 284.0;
    StripGrid::place(mInput, 0, 0, 29 * unit, height());
    StripGrid::place(mReduction, 29 * unit, 0.045 * windowHeight, 3 * unit, height() - (0.045 + 0.325) * windowHeight);
    StripGrid::place(mChart, 37 * unit, 0, 213 * unit, height());
    StripGrid::place(mOutput, 255 * unit, 0, 29 * unit, height());

    mInput->setFont(font);
    mChart->setChartFont(font);
    mOutput->setFont(font);
}
