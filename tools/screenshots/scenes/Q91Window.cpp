#include "ConsoleProgram.h"
#include "Scene.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

/// The same moment of the test signal for every picture.
constexpr double pictureSecond = 0.1;

ConsoleProgram programFor(const Camera& camera, const QString& mode) {
    SimulationSetup setup = SimulationSetup::named(mode).value();
    setup.streamsMeters = false;
    return {setup, {{"Language", languageName(camera.language())}, {"Q91/PageID", mode == u"easy" ? 4 : 3}}};
}

void shootWithLevels(const Camera& camera, ConsoleProgram& program, const QString& name) {
    program.simulation->sendMeters(pictureSecond);
    program.settle();
    camera.shoot(name, program.window());
}

const Scene pages("q91-pages", [](const Camera& camera) {
    for (const QString mode : {"mobile", "live", "easy", "pro"}) {
        ConsoleProgram program = programFor(camera, mode);
        program.start();
        // Phantom power and an equaliser on the first microphone, a hall, the compressor, and louder headphones.
        for (const auto& [id, value] : {std::pair{0x2103, 1}, {0x9B0F, 1}, {0x440B, 4}, {0x4601, 0}, {0x6403, 59}})
            program.simulation->turnKnob(quint16(id), value);
        shootWithLevels(camera, program, "q91-" + mode);
    }
});

const Scene factory("q91-factory", [](const Camera& camera) {
    ConsoleProgram program = programFor(camera, "factory");
    program.launch();
    camera.shoot("q91-factory", program.window());
});

const Scene settings("q91-settings", [](const Camera& camera) {
    ConsoleProgram program = programFor(camera, "pro");
    program.start();
    Children::click(program.part("PageProf"), "buttonSettings");
    QWidget& window = program.part("Settings");
    int tab = 0;
    for (const QString name : {"system", "device", "sample", "about"}) {
        window.findChild<QButtonGroup*>()->button(tab++)->click();
        camera.shoot("q91-settings-" + name, window);
    }
});

} // namespace
