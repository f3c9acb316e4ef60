/*
 * Pictures all the volume meters in three rows at growing sizes, with fixed levels that show
 * different fill heights side by side. One function builds a row, and a small helper inside it
 * gives every meter its font, scale lines and size before the levels are set. The base sizes are
 * those for factor 1 and are written next to each meter.
 */
#include "GlobalFont.h"
#include "Scene.h"
#include "Sheet.h"
#include "VolumeMeterS1M1.h"
#include "VolumeMeterS1M2.h"
#include "VolumeMeterS1M3.h"
#include "VolumeMeterS1M4.h"
#include "VolumeMeterS1M5.h"
#include "VolumeMeterS1M6.h"
#include "VolumeMeterS1M7.h"
#include "VolumeMeterS1M8.h"
#include "VolumeMeterS2M1.h"

namespace {

/// One row of all the meters, at the sizes they have in a strip times a factor.
void addMeters(Sheet& sheet, double factor, bool scaleLinesHidden) {
    // The meter's type is left open, so what comes back still has its own setters; some take one
    // value, others a left and a right one.
    const auto add = [&](const char* caption, auto* meter, QSize size) {
        meter->setFont(GlobalFont::font());
        meter->setScaleLineHidden(scaleLinesHidden);
        // The product is rounded to whole pixels: 26 by 125 becomes 39 by 188 at a factor of 1.5.
        return sheet.add(caption, meter, size * factor);
    };

    auto* input = add("S1M1", new VolumeMeterS1M1, {26, 125});
    input->setWidthRatio(23, 30, 6, 35);
    input->setHeightRatio(8, 3, 2, 2, 85, 0);
    input->setValue(-93);

    auto* stereo = add("S1M2", new VolumeMeterS1M2, {54, 125});
    // Puts the left side exactly at the clip level, next to a right side well below it.
    stereo->setValueLeft(MeterBallistics::clipLevel);
    stereo->setValueRight(-143);

    auto* unlinked = add("S1M3", new VolumeMeterS1M3, {31, 121});
    unlinked->setValueLeft(-100, 6);
    unlinked->setValueRight(-180, -12);

    add("S1M4", new VolumeMeterS1M4, {19, 121})->setValue(-80, -10);
    add("S1M5", new VolumeMeterS1M5, {19, 121})->setValue(-40, 9);

    auto* marked = add("S1M6", new VolumeMeterS1M6, {22, 125});
    marked->setValue(-200);
    marked->setValue1(-80);

    auto* effect = add("S1M7", new VolumeMeterS1M7, {36, 125});
    effect->setValueLeft(-260);
    effect->setValueRight(-310);

    auto* tile = add("S1M8", new VolumeMeterS1M8, {56, 125});
    tile->setValueLeft(-50);
    tile->setValueRight(-110);

    add("S2M1", new VolumeMeterS2M1, {130, 16})->setValue(-47);
    // Gets no value at all, so it shows the meter as it is when new.
    add("silent", new VolumeMeterS1M1, {22, 125});
    sheet.nextRow();
}

const Scene meters("meters", [](const Camera& camera) {
    Sheet sheet(Theme::strip);
    addMeters(sheet, 1, true);
    addMeters(sheet, 1.5, true);
    // The largest row is the only one with scale lines.
    addMeters(sheet, 2.4, false);
    camera.shoot("meters", sheet);
});

} // namespace
