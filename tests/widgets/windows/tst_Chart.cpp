/*
 * Gives a chart curves and handles and compares what it stores with what Qt Charts holds for
 * drawing. `seriesPoints` reads a curve by name, while `drawnPoints` reads the Qt series by its
 * position in the chart. The two may differ while a curve is hidden, or where points are left out
 * of the drawing.
 */
#include "Chart.h"
#include "Gestures.h"
#include "TestMain.h"

#include <QXYSeries>

namespace {

const QList<QPointF> diagonal{{-48, -48}, {0, 0}};

/// What Qt Charts has been given to draw.
QList<QPointF> drawnPoints(const Chart& chart, int series) {
    return static_cast<QXYSeries*>(chart.chart()->series().at(series))->points();
}

} // namespace

class ChartTest : public QObject {
    Q_OBJECT
private slots:
    void curvesCatchUpWhenTheyCanBeSeen() {
        Chart chart;
        chart.setChartDefaultCompressor();
        chart.addLineSeries("Line", Qt::green, 2, Qt::SolidLine);
        chart.addSplineSeries("Spline", Qt::red, 2, Qt::DashLine);
        chart.setSplineSeriesVisible("Spline", false);
        chart.modifyLineSeriesData("Line", diagonal);
        chart.modifySplineSeriesData("Spline", diagonal);
        QCOMPARE(chart.seriesPoints("Line"), diagonal);
        // The points are stored at once, but the Qt series stays empty until both the chart and
        // the curve are visible.
        QVERIFY(drawnPoints(chart, 0).isEmpty());

        chart.show();
        QCOMPARE(drawnPoints(chart, 0), diagonal);
        QVERIFY(drawnPoints(chart, 1).isEmpty());
        chart.setSplineSeriesVisible("Spline", true);
        QCOMPARE(drawnPoints(chart, 1), diagonal);
    }

    void onlyPointsThatShapeACurveAreDrawn() {
        Chart chart;
        chart.setChartDefaultEqualizer();
        chart.addSplineSeries("1", Qt::red, 2, Qt::SolidLine);
        chart.show();
        // Straight on the logarithmic axis, but for a narrow notch.
        chart.modifySplineSeriesData("1",
                                     {{20, 0}, {40, 1}, {80, 2}, {160, 3}, {161, 2.9}, {162, 3}, {999, 3}, {9999, 3}});
        // From 20 to 160 each doubling adds 1, so 40 and 80 lie on a straight line and go. So does
        // 999, on the flat stretch from 162 to 9999.
        QCOMPARE(drawnPoints(chart, 0), QList<QPointF>({{20, 0}, {160, 3}, {161, 2.9}, {162, 3}, {9999, 3}}));
    }

    void takenAndUnknownNamesChangeNothing() {
        Chart chart;
        chart.setChartDefaultEqualizer();
        chart.addSplineSeries("1", Qt::red, 2, Qt::DashLine);
        chart.addSplineSeries("1", Qt::blue, 2, Qt::DashLine);
        chart.modifySplineSeriesData("2", diagonal);
        chart.setSplineSeriesVisible("2", true);
        chart.setHandlePosition("2", {});
        chart.setHandleVisible("2", true);
        chart.setHandleAxisVisible("2", true);
        chart.setHandleAxisLock("2", true);
        QCOMPARE(chart.chart()->series().size(), 1);
        // Still red: the second "1" neither replaced nor recoloured the first.
        QCOMPARE(static_cast<QXYSeries*>(chart.chart()->series().first())->color(), QColor(Qt::red));
    }

    void handleFollowsTheMouseUnlessLocked() {
        Chart chart;
        chart.setChartDefaultCompressor();
        chart.addHandle("Handle", {-24, -24}, ":/Icon/WidgetCloseBlack.png");
        chart.resize(240, 240);
        chart.show();
        // `mapToPosition` depends on the plot area, which must have its size before the handle can
        // be hit.
        QTRY_VERIFY(chart.chart()->plotArea().width() > 200);
        const auto drag = [&chart] {
            Gestures::drag(chart.viewport(), chart.chart()->mapToPosition({-24, -24}).toPoint(), {400, 400});
        };

        chart.setHandleAxisLock("Handle", true);
        drag();
        QCOMPARE(chart.handlePosition("Handle"), QPointF(-24, -24));
        chart.setHandleAxisLock("Handle", false);
        drag();
        // The drag ends outside the 240 by 240 chart, so the handle stops at the ends of the axes,
        // and its line lies level at -48.
        QCOMPARE(chart.handlePosition("Handle"), QPointF(0, -48));
        QCOMPARE(drawnPoints(chart, 0), QList<QPointF>({{-48, -48}, {0, -48}}));
    }
};

QCC_TEST_MAIN(ChartTest)
#include "tst_Chart.moc"
