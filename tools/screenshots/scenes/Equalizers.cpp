/*
 * Pictures two equalizer windows, one filled by the headphone correction sample and one with four
 * bands given as text, each at scale 1 and 2. A shared helper sets language, scale and the four
 * meter levels before the camera runs. Each window is shot twice, so its bands carry over and only
 * the scale differs.
 */
#include "EqualizerS1M1.h"
#include "EqualizerS1M2.h"
#include "SampleEqualizer.h"
#include "Scene.h"

namespace {

void shoot(const Camera& camera, const QString& name, EqualizerWindow& window, double scale) {
    window.setLanguage(languageName(camera.language()));
    window.setScaleFactor(scale);
    window.setVolumeMeterInputLeft(-90);
    window.setVolumeMeterInputRight(-110);
    window.setVolumeMeterOutputLeft(-170);
    window.setVolumeMeterOutputRight(-200);
    camera.shoot(name, window);
}

const Scene equalizers("equalizer", [](const Camera& camera) {
    EqualizerS1M1 headphones;
    SampleEqualizer::correctHeadphones(headphones);
    shoot(camera, "equalizer-headphones", headphones, 1);
    shoot(camera, "equalizer-headphones-large", headphones, 2);

    EqualizerS1M2 input;
    SampleEqualizer::setBands(input, {"2 0 80 0.707", "0 -4 320 1.4", "0 5 3200 1", "4 3 10000 0.707"});
    shoot(camera, "equalizer-input", input, 1);
    shoot(camera, "equalizer-input-large", input, 2);
});

} // namespace
