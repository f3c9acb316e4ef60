#include "ConsoleProgram.h"
#include "MainWindow_Q91.h"
#include "Scene.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

/// The same moment of the test signal for every picture.
constexpr double pictureSecond = 0.1;

ConsoleProgram programFor(const Camera& camera, const QString& mode, const UiScale& scale) {
    SimulationSetup setup = SimulationSetup::named(mode).value();
    setup.streamsMeters = false;
    return {setup,
            {{"Language", languageName(camera.language())},
             {"ScaleFactor", scale.factor},
             {"Q91/PageID", MainWindow_Q91::PageLive}}};
}

void shootWithLevels(const Camera& camera, ConsoleProgram& program, const QString& name) {
    program.simulation->sendMeters(pictureSecond);
    program.settle();
    camera.shoot(name, program.window());
}

const Scene pages("q91-pages", [](const Camera& camera) {
    for (const QString mode : {"mobile", "live", "easy", "pro"}) {
        for (const UiScale& scale : uiScales) {
            // The Easy page keeps the size of the page before it, as it does when the user comes from the Live page.
            ConsoleProgram program = programFor(camera, mode == u"easy" ? "live" : mode, scale);
            program.start();
            if (mode == u"easy") {
                qobject_cast<MainWindow_Q91*>(&program.window())->setPageToActive(MainWindow_Q91::PageTyro);
                program.settle();
            }
            // Phantom power and an equaliser on the first microphone, a hall, the compressor, and louder headphones.
            for (const auto& [id, value] : {std::pair{0x2103, 1}, {0x9B0F, 1}, {0x440B, 4}, {0x4601, 0}, {0x6403, 59}})
                program.simulation->turnKnob(quint16(id), value);
            shootWithLevels(camera, program, "q91-" + mode + scale.suffix());
        }
    }
});

const Scene factory("q91-factory", [](const Camera& camera) {
    for (const UiScale& scale : uiScales) {
        ConsoleProgram program = programFor(camera, "factory", scale);
        program.launch();
        camera.shoot("q91-factory" + scale.suffix(), program.window());
    }
});

const Scene settings("q91-settings", [](const Camera& camera) {
    for (const UiScale& scale : uiScales) {
        ConsoleProgram program = programFor(camera, "pro", scale);
        program.start();
        Children::click(program.part("PageProf"), "buttonSettings");
        QWidget& window = program.part("Settings");
        int tab = 0;
        for (const QString name : {"system", "device", "sample", "about"}) {
            window.findChild<QButtonGroup*>()->button(tab++)->click();
            camera.shoot("q91-settings-" + name + scale.suffix(), window);
        }
    }
});

} // namespace
