/*
 * Registers one handler per frame id, each of which passes the value on to setters of the ducking,
 * equaliser or dynamics window. The handlers hold those windows by reference, so a window has to
 * live for as long as the router may still call them.
 */
#include "PopupFrames.h"

#include "DuckingWindow.h"
#include "DynamicsWindow.h"

void routeMicrophoneLevels(FrameRouter& frames, int firstId, int secondId, DuckingWindow& ducking,
                           EqualizerBase& firstEqualizer, EqualizerBase& secondEqualizer) {
    frames.on(firstId, [&ducking, &firstEqualizer](int level) {
        ducking.setVolumeMeterLeft(level);
        firstEqualizer.setVolumeMeterInputLeft(level);
    });
    frames.on(secondId, [&ducking, &secondEqualizer](int level) {
        ducking.setVolumeMeterRight(level);
        secondEqualizer.setVolumeMeterInputLeft(level);
    });
}

void routeDynamics(FrameRouter& frames, const DynamicsFrames& ids, DynamicsWindow& window) {
    // The eight parameters have consecutive ids, so the order of these calls is the mapping. With
    // bypass at 40, the threshold is 41, the ratio 42 and the mix 47. A line added or moved shifts
    // the id of each one after it.
    int id = ids.bypass;
    // The frame reports bypass while the window shows a switch, hence the inversion: bypassed
    // means switched off.
    frames.on(id++, [&window](bool bypassed) { window.setStateSwitch(!bypassed, false); });
    frames.on(id++, [&window](double threshold) { window.setCompressThreshold(threshold, false); });
    // The ratio arrives in tenths: 45 is shown as 4.5.
    frames.on(id++, [&window](double tenths) { window.setCompressRatio(tenths / 10, false); });
    frames.on(id++, [&window](double attack) { window.setCompressAttack(attack, false); });
    frames.on(id++, [&window](double release) { window.setCompressRelease(release, false); });
    frames.on(id++, [&window](double gain) { window.setCompressGain(gain, false); });
    frames.on(id++, [&window](bool on) { window.setCompressGainAuto(on, false); });
    frames.on(id, [&window](double mix) { window.setCompressMix(mix, false); });

    frames.on(ids.input, [&window](int level) { window.setVolumeMeterInput(level, false); });
    frames.on(ids.reduction, [&window](int reduction) { window.setCompressMeter(reduction, false); });
    frames.on(ids.inputPeak, [&window](int level) { window.setVolumeMeterInputPeek(level, false); });
    frames.on(ids.outputPeak, [&window](int level) { window.setVolumeMeterOutputPeek(level, false); });
}
