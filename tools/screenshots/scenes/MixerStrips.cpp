/*
 * Pictures six mixer strips in one row, at a height of 260 and again at 520. Each strip is named,
 * tied to a mix, loaded, given its planted values and loaded again, so the values arrive by the
 * same way as stored settings. The keys start with the name of the mix, so they have to match the
 * one assigned to the strip.
 */
#include "GlobalFont.h"
#include "MixerS1M1.h"
#include "MixerS1M2.h"
#include "MixerS1M3.h"
#include "MixerS1M4.h"
#include "Scene.h"
#include "Sheet.h"
#include "TestWorkspace.h"

namespace {

void shootStrips(const Camera& camera, const QString& picture, int height) {
    const QString mix = "MixA";
    // The strips are handed the addresses of both locals. Declared ahead of the sheet and the
    // workspace, they are destroyed after them.
    const QStringList mixes{mix};
    Sheet sheet;
    TestWorkspace workspace;

    const auto add = [&](MixerStrip* strip, const QString& channel, const QVariantMap& values) {
        // Read before setName, so the caption keeps the name the strip was created with.
        const QString caption = strip->objectName();
        const QString group = "Strip" + QString::number(sheet.children().size());
        strip->setChannelNameEditable(false).setName(group).setChannelName(channel).setFont(GlobalFont::font());
        strip->assignMixer(&mix).assignMixerList(&mixes).setWidgetEnable(true);
        workspace.add(strip);
        strip->loadSettings();
        workspace.plant(group, values);
        strip->loadSettings();
        strip->setVolumeMeterLeft(-90).setVolumeMeterRight(-170);
        // The width limit is far too large to matter, so the height decides: a minimum of 50 by
        // 200 becomes 65 by 260.
        sheet.add(caption, strip, strip->minimumSize().scaled(QWIDGETSIZE_MAX, height, Qt::KeepAspectRatio));
    };
    const QVariantMap unlinked{{"MixA_Link", false},     {"MixA_GAINLeft", -12},         {"MixA_GAINRight", -90},
                               {"MixA_MUTERight", true}, {"MixA_BalanceUnlinkLeft", 30}, {"MixA_ANTILeft", true}};

    // The setter returns a reference, and the ampersand turns it back into the pointer that add
    // takes. The balance is thus set before the strip is loaded.
    add(&(new MixerS1M3)->setBalanceR(200, false), "IN", {{"MixA_GAIN", 3}});
    add(new MixerS1M2, "Playback 9/10", {{"MixA_GAIN", -24}, {"MixA_MUTE", true}});
    add(new MixerS1M4, "Playback 1/2", {{"MixA_GAIN", -6}, {"MixA_SOLO", true}});
    add(new MixerS1M4, "IN 1+2", unlinked);
    add(new MixerS1M1, "AUX", {{"MixA_GAIN", 12}});
    add(new MixerS1M1, "BT", unlinked);
    camera.shoot(picture, sheet);
}

const Scene scene("mixer-strips", [](const Camera& camera) {
    shootStrips(camera, "mixer-strips-small", 260);
    shootStrips(camera, "mixer-strips-large", 520);
});

} // namespace
