/*
 * Runs the whole program against its simulated device and pictures the main page, the popups, the
 * settings tabs and the other pages. Language and scale reach the program through the settings it
 * is constructed with, so each scale needs a new program. Scenes that should show a working setup
 * turn knobs on the simulation after the start; the others show the program as it starts.
 */
#include "J35Program.h"
#include "Scene.h"

#include <QButtonGroup>

namespace {

// Used where one size is enough; the page scenes go through all of uiScales.
constexpr double defaultScale = 1.25;

// Update checks are switched off here for every program the scenes create, so the pictures do not
// depend on one.
QVariantMap settingsFor(const Camera& camera, double scale) {
    return {{"Language", languageName(camera.language())}, {"ScaleFactor", scale}, {"AutoCheckForUpdates", false}};
}

/// A singer with phantom power, equaliser and compressor on input 1, a guitar on input 2, and a hall.
void playASong(J35Program& program) {
    program.start();
    const std::pair<quint16, qint32> knobs[] = {
        {0x2102, 1},  {0x2105, 32},  {0x2203, 1},   {0x5B07, 1},   {0x5103, -40}, {0x5303, 35}, {0x5B0F, 1},
        {0x520B, 45}, {0x7301, 0},   {0x7601, 0},   {0x7103, 1},   {0x7707, 1},   {0x7705, 6},  {0x6B07, 1},
        {0x6203, 40}, {0x6803, -30}, {0x3103, -12}, {0x3203, -12}, {0x8601, 4},   {0x8602, 4},  {0x8603, 22},
        {0x8604, 6},  {0x8605, 70},  {0x8101, 80},  {0x8201, 62},  {0x8301, 85},  {0x8105, 40}, {0x8205, 70},
        {0x8502, 12}, {0x5101, 1},   {0x5301, 1},   {0x5209, 1},   {0x6201, 1},   {0x6801, 1}};
    // The entries are applied one at a time from first to last, so if an id were listed twice the
    // later value would stand.
    for (const auto& [id, value] : knobs)
        program.simulation->turnKnob(id, value);
    program.simulation->setStreaming(true);
    // qWait keeps handling events while it waits, which gives the window time to take in the knob
    // changes and the running stream.
    QTest::qWait(400);
}

const Scene proPage("j35-pro", [](const Camera& camera) {
    for (const UiScale& scale : uiScales) {
        J35Program program(settingsFor(camera, scale.factor));
        playASong(program);
        camera.shoot("j35-pro" + scale.suffix(), program.window());
    }
});

const Scene popups("j35-popups", [](const Camera& camera) {
    J35Program program(settingsFor(camera, defaultScale));
    playASong(program);
    for (PopupWindow* popup : program.window().findChildren<PopupWindow*>()) {
        popup->show();
        // Gives the popup 100 ms of event handling to appear. It is hidden again after its
        // picture, so one popup from this loop is open at a time.
        QTest::qWait(100);
        // The object name becomes part of the picture's name, so popups need different names to
        // get separate pictures.
        camera.shoot("j35-popup-" + popup->objectName(), *popup);
        popup->hide();
    }
});

const Scene settings("j35-settings", [](const Camera& camera) {
    J35Program program(settingsFor(camera, defaultScale));
    program.start();
    Children::click(program.part("PageProf"), "buttonSettings");
    QWidget& window = program.part("Settings");
    int tab = 0;
    for (const char* name : {"system", "device", "sample", "about"}) {
        // The position of a name in the list is the id of its button: system is 0 and about is 3.
        // A tab added to one has to be added to the other in the same place. Only direct children
        // are searched, so a button group deeper inside a tab is not picked up.
        window.findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)->button(tab++)->click();
        camera.shoot(QString("j35-settings-") + name, window);
    }
});

const Scene otherPages("j35-pages", [](const Camera& camera) {
    for (const UiScale& scale : uiScales) {
        J35Program program(settingsFor(camera, scale.factor));
        program.start();
        // Both pages come from one program, which is switched from the first to the second between
        // the pictures.
        program.window().setPageToActive(MainWindow_J35::PageHiFi);
        camera.shoot("j35-hifi" + scale.suffix(), program.window());
        program.window().setPageToActive(MainWindow_J35::PageFcty);
        camera.shoot("j35-factory" + scale.suffix(), program.window());
    }
});

} // namespace
