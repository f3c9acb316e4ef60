/*
 * Pictures the ducking windows of two devices and two configuration menus. Every ducking picture
 * uses a new window that is loaded, then changed by a script passed in, then shown, and last given
 * its meter levels. The script is what tells the pictures of one window apart, along with the
 * scale. The menus need no workspace and are placed together on a sheet at two heights.
 */
#include "GlobalFont.h"
#include "J35_PrivateWidget2.h"
#include "Q91_PrivateWidget1.h"
#include "Q91_PrivateWidget2.h"
#include "Q91_PrivateWidget5.h"
#include "Scene.h"
#include "Sheet.h"
#include "TestWorkspace.h"

namespace {

template <typename Window, typename Script>
void shootDucking(const Camera& camera, const QString& name, double scale, const Script& script) {
    Window window;
    window.setName("Ducking").setFont(GlobalFont::font());
    window.setLanguage(languageName(camera.language()));
    window.setScaleFactor(scale);
    TestWorkspace workspace({&window});
    workspace.load();
    // Runs after loading, so loading cannot undo what the script sets, and before show(), so the
    // window appears in its final state.
    script(window);
    window.show();
    window.setVolumeMeterLeft(-90);
    window.setVolumeMeterRight(-240);
    camera.shoot(name, window);
}

const Scene ducking("ducking", [](const Camera& camera) {
    const auto voiceOverMusic = [](Q91_PrivateWidget1& window) {
        window.setButtonOFFChecked(true, true, false);
        window.setIN2AUXChecked(false, true);
        window.setIN2BTChecked(false, true);
        window.setplayback7_8IN1Checked(false, true);
    };
    shootDucking<Q91_PrivateWidget1>(camera, "ducking-q91", 1.5, voiceOverMusic);
    shootDucking<Q91_PrivateWidget1>(camera, "ducking-q91-small", 1, voiceOverMusic);
    // The third picture has a script of its own: it hides one part of the window and leaves the
    // buttons as loaded.
    shootDucking<Q91_PrivateWidget1>(camera, "ducking-q91-mobile", 1.5,
                                     [](Q91_PrivateWidget1& window) { window.setPlayback3_4BackIsVisible(false); });
    shootDucking<J35_PrivateWidget2>(camera, "ducking-j35", 1.5, [](J35_PrivateWidget2& window) {
        window.setButtonOFFIN1Checked(true, true, false);
        // The mask has its two lowest bits set, which is the number 3.
        window.setIn2(0b00011, false);
    });
});

const Scene configMenus("config-menus", [](const Camera& camera) {
    Sheet sheet(Theme::window);
    const auto add = [&](const char* caption, ConfigMenuPanel* panel, int height) {
        panel->setFont(GlobalFont::font());
        panel->AppSettingsChanged({}, "Language", languageName(camera.language()));
        // The width is a third of the height, so the panels measure 120 by 360 and 200 by 600.
        // Both heights divide evenly; another one would be rounded down.
        sheet.add(caption, panel, {height / 3, height});
    };
    for (const int height : {360, 600}) {
        add("Q91_PrivateWidget2", new Q91_PrivateWidget2, height);
        add("Q91_PrivateWidget5", new Q91_PrivateWidget5, height);
    }
    camera.shoot("config-menus", sheet);
});

} // namespace
