#include "SimulatedJ35.h"

#include "TestSignal.h"

namespace {

/// The left buses of mixes A to C.
constexpr quint16 mixBuses[] = {0x4100, 0x4300, 0x4500};
constexpr quint16 mixMeter = 17;

/// The effect's sends and its return go from 0 to 99.
double effectDb(qint32 level) {
    return level - 99.0;
}

} // namespace

SimulatedJ35::SimulatedJ35()
    : SimulatedFirmware({.heartbeat = 0x110B,
                         .synchronise = 0x1109,
                         .synchronised = 0x110A,
                         .selectMode = 0x1107,
                         .restoreDefaults = 0x110C,
                         .update = 0x110D},
                        2) {
    // The microphones: mute, phantom power, instrument, gain, availability and phase of each, and the second's socket.
    defineReported({{0x2101, 0}, {0x2102, 0}, {0x2103, 0}, {0x2105, 26}, {0x2108, 1}, {0x2109, 0}});
    defineReported({{0x2201, 0}, {0x2202, 0}, {0x2203, 0}, {0x2205, 26}, {0x2208, 1}, {0x2209, 0}, {0x2206, 1}});
    // OTG: mute, gain and availability.
    defineReported({{0x2301, 0}, {0x2305, 0}, {0x2308, 1}});
    // Gain, mute and availability of headphones and OTG, reported by their left sides.
    defineReported({{0x3103, -50}, {0x3104, 0}, {0x3105, 1}, {0x3303, 0}, {0x3304, 0}, {0x3305, 1}});
    defineUnreported({{0x3102, MixA}, {0x3203, -50}, {0x3302, MixA}, {0x3403, 0}});
    for (const quint16 bus : mixBuses)
        defineMix(bus, mixInputs);

    // The three equalisers: bands, gains and switches.
    defineBands(0x5101, {98, 514, 2047, 8148});
    defineBands(0x5109, {98, 514, 2047, 8148});
    defineBands(0x6101, {32, 65, 129, 258, 514, 1026, 2047, 4083, 8148, 16257});
    defineReported({{0x5B06, 0}, {0x5B07, 0}, {0x5B0E, 0}, {0x5B0F, 0}, {0x6B11, 0}, {0x6B07, 0}});

    // Amount and switch of the two noise reductions, then compressors and expanders.
    defineReported({{0x7102, 15}, {0x7103, 0}, {0x7202, 15}, {0x7203, 0}});
    for (const quint16 processor : {0x7301, 0x7401, 0x7501, 0x7601})
        defineDynamics(processor);
    // Ducking: threshold, attack, reduction, release, the two maps and the two switches.
    defineReported({{0x7701, -30},
                    {0x7702, 200},
                    {0x7703, 16},
                    {0x7704, 1000},
                    {0x7705, 0},
                    {0x7706, 0},
                    {0x7707, 0},
                    {0x7807, 0}});

    // The effect: level and pan of the two sends; return, mute and mode; the delay; the reverb.
    defineReported({{0x8101, 90}, {0x8105, 50}, {0x8201, 90}, {0x8205, 50}, {0x8301, 90}, {0x8303, 0}, {0x8304, 1}});
    defineReported({{0x8502, 20}, {0x8507, 2}, {0x8508, 0}});
    defineReported({{0x8601, 1}, {0x8602, 2}, {0x8603, 30}, {0x8604, 6}, {0x8605, 70}});
}

SimulatedFrames SimulatedJ35::meters(double seconds) const {
    // The maps are laid out as on the Q91, with two bits for inputs that are not there.
    static constexpr Source duckable[] = {Aux, Bluetooth, OtgIn, Playback12, Playback34, Playback56, Playback78};
    Sources sources;
    SimulatedFrames frames;

    const Level in1 = runMicrophone(1, seconds, frames);
    const Level in2 = runMicrophone(2, seconds, frames);
    setMicrophones(in1, in2, sources);
    sources[OtgIn] =
        TestSignal::level(TestSignal::Caller, seconds).louder(value(0x2305)).mutedIf(isOn(0x2301) || !isOn(0x2308));
    sources[Playback12] = TestSignal::level(TestSignal::Song, seconds);
    sources[Playback34] = TestSignal::level(TestSignal::Drums, seconds);
    sources[Playback56] = TestSignal::level(TestSignal::Bass, seconds);
    sources[Playback78] = TestSignal::level(TestSignal::Strings, seconds);
    addMeters(0x2304, 0x2404, sources[OtgIn], frames);
    addMeters(0x4901, 0x4902, sources[Playback12], frames);
    addMeters(0x4905, 0x4906, sources[Playback34], frames);
    addMeters(0x4907, 0x4908, sources[Playback56], frames);
    addMeters(0x4909, 0x490A, sources[Playback78], frames);

    duck(0x7701, {isOn(0x7707), isOn(0x7807)}, duckable, sources);
    const StereoLevel sent =
        sources[In1].louder(effectDb(value(0x8101))) + sources[In2].louder(effectDb(value(0x8201)));
    sources[Fx] = sent.louder(effectDb(value(0x8301))).mutedIf(isOn(0x8303));

    int source = MixA;
    for (const quint16 bus : mixBuses) {
        sources[source] = mix(bus, mixInputs, sources);
        addMeters(bus + mixMeter, bus + nextChannel + mixMeter, sources[source++], frames);
    }
    runOutputs(sources, frames);
    return frames;
}

Level SimulatedJ35::runMicrophone(int input, double seconds, SimulatedFrames& frames) const {
    // Input 2 has the next channel, except in the equaliser, where its parameters lie eight further on.
    const auto id = [input](quint16 ofInput1) -> quint16 { return ofInput1 + (input - 1) * nextChannel; };
    const auto equalizerId = [input](quint16 ofInput1) -> quint16 { return ofInput1 + (input - 1) * 8; };
    const auto addProcessorMeters = [&](quint16 firstId, Level before, const Dynamics& after) {
        frames.insert(frames.end(), {{id(firstId), after.reduction},
                                     {id(firstId + 1), before.meter()},
                                     {id(firstId + 2), after.output.meter()},
                                     {id(firstId + 3), before.meter()}});
    };

    const Level played = TestSignal::level(input == 1 ? TestSignal::Singer : TestSignal::Guitar, seconds).left;
    const Level amplified = played.louder(value(id(0x2105))).mutedIf(isOn(id(0x2101)) || !isOn(id(0x2108)));
    const double equalizerGain = equalizerDb(equalizerId(0x5101)) + value(equalizerId(0x5B06));
    const Level equalized = amplified.louder(isOn(equalizerId(0x5B07)) ? equalizerGain : 0);
    const Dynamics expanded = expand(id(0x7501), equalized);
    const Dynamics compressed = compress(id(0x7301), expanded.output);

    frames.insert(frames.end(), {{id(0x2104), amplified.meter()}, {equalizerId(0x5B08), equalized.meter()}});
    addProcessorMeters(0x7509, equalized, expanded);
    addProcessorMeters(0x7309, expanded.output, compressed);
    return compressed.output;
}

void SimulatedJ35::runOutputs(const Sources& sources, SimulatedFrames& frames) const {
    const StereoLevel headphones = selected(0x3102, sources);
    const StereoLevel equalized =
        headphones.louder(isOn(0x6B07) ? equalizerDb(0x6101) + value(0x6B11) : 0).mutedIf(isOn(0x3104));
    addMeters(0x3101, 0x3201, headphones, frames);
    addMeters(0x3301, 0x3401, selected(0x3302, sources), frames);
    addMeters(0x6B08, 0x6B10, {equalized.left.louder(value(0x3103)), equalized.right.louder(value(0x3203))}, frames);
}
