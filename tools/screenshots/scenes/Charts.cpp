/*
 * Builds an equaliser chart and a compressor chart from fixed sample data and shoots them on one
 * sheet. Both builders return a new chart without a parent, which the sheet takes over.
 */
#include "Chart.h"
#include "FilterBand.h"
#include "GlobalFont.h"
#include "Scene.h"
#include "Sheet.h"
#include "Styling.h"

namespace {

Chart* responseChart() {
    auto* chart = new Chart;
    chart->setChartDefaultEqualizer();
    chart->setChartFont(Styling::withPixelSize(GlobalFont::font(), 9));
    QList<unsigned> frequencies;
    // Steps grow by a twentieth in whole numbers: by 1 from 20, by 2 from 40. A start below 20
    // would make the step 0 and the loop endless.
    for (unsigned frequency = 20; frequency < 22000; frequency += frequency / 20)
        frequencies.append(frequency);
    chart->addSplineSeries("Peak", Theme::accent, 2, Qt::SolidLine);
    chart->modifySplineSeriesData("Peak", responseOf({{}, true, FilterType::PK, 2500, 9, 2}, frequencies));
    chart->addSplineSeries("Cut", Theme::solo, 2, Qt::DashLine);
    chart->modifySplineSeriesData("Cut", responseOf({{}, true, FilterType::HP, 120, 0, 1.2}, frequencies));
    return chart;
}

Chart* transferChart() {
    auto* chart = new Chart;
    chart->setChartDefaultCompressor();
    chart->setChartFont(Styling::withPixelSize(GlobalFont::font(), 9));
    chart->addLineSeries("Curve", Theme::accent, 2, Qt::SolidLine);
    // Up to -24 the output lies 6 above the input. From there it rises by only 6 over the next 24,
    // a ratio of 4 to 1.
    chart->modifyLineSeriesData("Curve", {{-48, -42}, {-24, -18}, {0, -12}});
    chart->addHandle("Level", {-16, -16}, ":/Icon/CompressHandle.png");
    return chart;
}

const Scene charts("charts", [](const Camera& camera) {
    Sheet sheet(Theme::strip);
    sheet.add("equaliser", responseChart(), {420, 200});
    sheet.add("compressor", transferChart(), {200, 200});
    sheet.add("small", transferChart(), {90, 90})->removeAxisLabel();
    camera.shoot("charts", sheet);
});

} // namespace
