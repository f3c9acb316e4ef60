/*
 * Photographs the easy panels and the compact strips at several scales. addStrip puts a new strip
 * on the sheet under its class name, and the scenes then bring it into a state worth showing, by
 * clicking its inner buttons or through its setters.
 */
#include "DialS1M1.h"
#include "GlobalFont.h"
#include "InputS2M1.h"
#include "InputS2M2.h"
#include "OriginS1M3.h"
#include "OriginS1M4.h"
#include "Scene.h"
#include "Sheet.h"

#include <QAbstractButton>

namespace {

template <typename Strip>
Strip& addStrip(Sheet& sheet, double scale) {
    auto* strip = new Strip;
    strip->setFont(GlobalFont::font());
    // The size is a multiple of the strip's own minimum: 100 by 200 would become 140 by 280 at
    // scale 1.4.
    return *sheet.add(Strip::staticMetaObject.className(), strip, strip->minimumSize() * scale);
}

const Scene easyPanels("easy-panels", [](const Camera& camera) {
    Sheet sheet;
    for (const double scale : {1.0, 1.4, 2.4}) {
        // A click runs the same handlers as a user's would. The names must match the object names
        // inside the strip, since findChild returns null for an unknown one.
        addStrip<OriginS1M3>(sheet, scale).findChild<QAbstractButton*>("DuckingSwitch")->click();
        const auto& effects = addStrip<OriginS1M4>(sheet, scale);
        effects.findChild<QAbstractButton*>("buttonNC1")->click();
        effects.findChild<QAbstractButton*>("buttonHALL")->click();
        effects.findChild<DialS1M1*>()->setValue(32);
    }
    camera.shoot("easy-panels", sheet);
});

const Scene compactStrips("compact-strips", [](const Camera& camera) {
    Sheet sheet;
    for (const double scale : {1.0, 2.0}) {
        addStrip<InputS2M1>(sheet, scale).setMicType("Mic35").set48V(true).setVolumeMeter(-90).setGain(24);
        addStrip<InputS2M1>(sheet, scale).setHideMic().setVolumeMeter(-280).setMute(true).setGain(0);
        addStrip<InputS2M2>(sheet, scale).setTopVolumeMeter(-140).setBottomVolumeMeter(-50).setGain(-12);
        sheet.nextRow();
    }
    camera.shoot("compact-strips", sheet);
});

} // namespace
