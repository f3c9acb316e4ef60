/*
 * Times how long the equalizer takes to handle and repaint one notch of a band's gain dial, first
 * at normal and then at double scale.
 */
#include "Benchmark.h"
#include "DialS1M5.h"
#include "Gestures.h"
#include "SampleEqualizer.h"

namespace {

const Benchmark equalizer("equalizer", [] {
    EqualizerS1M1 window;
    SampleEqualizer::correctHeadphones(window);
    window.setLanguage("English");
    Measure::show(window);

    // Each band has three dials, of which the gain comes first.
    DialS1M5* thirdGain = window.findChildren<DialS1M5*>().at(2 * 3);
    // Steps 0 to 9 turn up and 10 to 19 down, so the dial keeps moving back and forth.
    const auto turn = [thirdGain](int step) { Gestures::notches(thirdGain, step % 20 < 10 ? 1 : -1); };
    Measure::report("equalizer.turn_band", Measure::medianStepTime(100, turn), "ms");
    window.setScaleFactor(2);
    Measure::report("equalizer.turn_band_double_size", Measure::medianStepTime(100, turn), "ms");
});

} // namespace
