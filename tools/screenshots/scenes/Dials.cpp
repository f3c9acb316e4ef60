/*
 * Shows the dial classes at three sizes and then, in one more row, special states such as a
 * disabled dial, an unknown value or an open editor. addDial creates a dial, gives it to the sheet
 * and returns a reference, so that the settings can be chained.
 */
#include "DialS1M1.h"
#include "DialS1M2.h"
#include "DialS1M3.h"
#include "DialS1M4.h"
#include "DialS1M5.h"
#include "DialS1M6.h"
#include "GlobalFont.h"
#include "Scene.h"
#include "Sheet.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

template <typename Kind>
Kind& addDial(Sheet& sheet, const QString& caption, int side) {
    // The sheet owns the dial from here on, so the reference is good for as long as the sheet
    // exists.
    return sheet.add(caption, new Kind, {side, side})->setFont(GlobalFont::font());
}

const Scene dials("dials", [](const Camera& camera) {
    Sheet sheet(Theme::strip);
    for (const int side : {44, 72, 150}) {
        addDial<DialS1M1>(sheet, "DialS1M1", side).setValue(32);
        addDial<DialS1M2>(sheet, "DialS1M2", side).setValue(-12);
        // The range comes before the value, so that the value already lies within it when it is
        // set.
        addDial<DialS1M3>(sheet, "DialS1M3", side).setRange(-50, 50).setDoublePercent(true).setValue(-20);
        addDial<DialS1M4>(sheet, "DialS1M4", side).setRange(12, 0, -10, -30).setValue(3.5);
        addDial<DialS1M5>(sheet, "DialS1M5", side).setRange(0, 68).showSign(true).setValue(42);
        addDial<DialS1M6>(sheet, "DialS1M6", side).setRange(12, -10, -52, -90).setValue(-4.5);
        sheet.nextRow();
    }

    // The return type is spelled out because the lambda would otherwise return by value, and
    // widgets cannot be copied.
    const auto addValueDial = [&sheet](const QString& caption) -> DialS1M5& {
        return addDial<DialS1M5>(sheet, caption, 96).setColorDisabled({81, 81, 81});
    };
    addValueDial("unit").setPlaceText("-00.0dB").setUnit("dB").setPrecision(1).setRange(-60, 0).setValue(-18.5);
    addValueDial("from the centre").setRange(-12, 12).setDoublePercent(true).showSign(true).setValue(6);
    addValueDial("infinity").showInfinity(true).setValue(50);
    addValueDial("minimum").showInfinitesimal(true).setValue(0);
    addValueDial("dimmed").setDisabledBackground(true);
    addValueDial("disabled").setEnabled(false);
    addValueDial("no value").setUnit("dB").setRange(-60, 0).setUnknown();
    addDial<DialS1M4>(sheet, "no value", 96).setRange(12, 0, -10, -30).setUnknown();
    addDial<DialS1M3>(sheet, "no value", 96).setRange(-50, 50).setDoublePercent(true).setUnknown();
    DialS1M5& edited = addValueDial("editor").setEditable(true).setEditPrecision(1).setLineEditFontRatio(0.8);
    // sendEvent delivers the press before it returns and does not take the event over. The event
    // can therefore live on the stack, and the dial has handled it before the picture is taken.
    QMouseEvent press(QEvent::MouseButtonPress, edited.rect().center(), {}, Qt::RightButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(&edited, &press);
    camera.shoot("dials", sheet);
});

} // namespace
