/*
 * Compares sliders on one sheet at several sizes, with a value set, with none known and, for one
 * vertical kind, with the infinitesimal display. The vertical kinds come first, then the small
 * horizontal one, then the long one, parted by nextRow.
 */
#include "GlobalFont.h"
#include "HSliderS1M1.h"
#include "HSliderS2M1.h"
#include "Scene.h"
#include "Sheet.h"
#include "VSliderS1M1.h"
#include "VSliderS1M2.h"

namespace {

const Scene sliders("sliders", [](const Camera& camera) {
    const QFont font = GlobalFont::font();
    Sheet sheet(Theme::strip);
    for (const QSize size : {QSize(26, 150), QSize(36, 220), QSize(60, 340)}) {
        sheet.add("VSliderS1M1", new VSliderS1M1, size)->setFont(font).setRange(-90, 12).setValue(-18);
        sheet.add("VSliderS1M2", new VSliderS1M2, size)->setFont(font).setRange(9, -10, -52, -90).setValue(-4.5);
        sheet.add("silent", new VSliderS1M2, size)->setFont(font).showInfinitesimal(true).setValue(-30);
        sheet.add("no value", new VSliderS1M2, size)->setFont(font).setRange(9, -10, -52, -90).setUnknown();
    }
    sheet.nextRow();
    for (const QSize size : {QSize(38, 19), QSize(64, 28), QSize(120, 52)}) {
        // Three values at three sizes, with an unknown one closing each size, make twelve sliders.
        for (const float pan : {50.0F, 100.0F, 200.0F})
            sheet.add("HSliderS1M1", new HSliderS1M1, size)->setFont(font).setValue(pan);
        sheet.add("no value", new HSliderS1M1, size)->setFont(font).setUnknown();
    }
    sheet.nextRow();
    for (const QSize size : {QSize(300, 20), QSize(560, 34)})
        sheet.add("HSliderS2M1", new HSliderS2M1, size)->setFont(font);
    // The unknown state is added once, at the smaller size, not at both.
    sheet.add("no value", new HSliderS2M1, {300, 20})->setFont(font).setUnknown();
    camera.shoot("sliders", sheet);
});

} // namespace
