#include "SimulatedQ91.h"

#include "TestSignal.h"

#include <QJsonArray>

namespace {

constexpr quint16 restoreDefaultsId = 0x1121;
constexpr qint32 restoreAndClearPresets = 2;
constexpr quint16 savePresetIds[] = {0x1108, 0x110B};
constexpr quint16 loadPresetIds[] = {0x110E, 0x1112};

/// The left buses of mixes A to E.
constexpr quint16 mixBuses[] = {0x3100, 0x3300, 0x3500, 0x3700, 0x3B00};
constexpr quint16 mixMeter = 21;

/// A volume step of AUX or the headphones: half a dB a step at the top, one in the middle and two at the bottom.
double analogueDb(qint32 step) {
    return std::min({0.5 * step - 40.5, step - 71.0, 2.0 * step - 90});
}

/// A volume step of Bluetooth or OTG: half a dB a step at the top, and one below -10 dB.
double digitalDb(qint32 step) {
    return std::min(0.5 * step - 49.5, step - 89.0);
}

} // namespace

SimulatedQ91::SimulatedQ91(SimulationSetup::Mode mode)
    : SimulatedFirmware({.heartbeat = 0x1124,
                         .synchronise = 0x1126,
                         .synchronised = 0x1125,
                         .selectMode = 0x111D,
                         .restoreDefaults = restoreDefaultsId,
                         .update = 0x111F},
                        mode) {
    // Brightness, battery level, charging, Bluetooth, OTG direction, USB-C, power-off and the main button's two jobs.
    defineReported({{0x1104, 1},
                    {0x1118, 86},
                    {0x1119, 1},
                    {0x111A, 1},
                    {0x111B, 0},
                    {0x111C, 1},
                    {0x111E, 0},
                    {0x1122, 0},
                    {0x1123, 1}});
    // The microphones: socket, then phantom power, gain, mute, availability and phase of each.
    defineReported({{0x2102, 1}, {0x2103, 0}, {0x2104, 26}, {0x2105, 0}, {0x2106, 1}, {0x210A, 0}});
    defineReported({{0x2203, 0}, {0x2204, 26}, {0x2205, 0}, {0x2206, 1}, {0x220A, 0}});
    // AUX, Bluetooth and OTG: volume step, mute, availability and phase.
    defineReported({{0x2304, 81}, {0x2305, 0}, {0x2306, 1}, {0x230A, 0}});
    defineReported({{0x2504, 87}, {0x2505, 0}, {0x2506, 1}, {0x250A, 0}});
    defineReported({{0x2704, 99}, {0x2705, 0}, {0x2706, 1}, {0x270A, 0}});
    for (const quint16 bus : mixBuses)
        defineMix(bus, mixInputs);

    // Ducking: threshold, attack, reduction, release and the two maps; of it only the switch is reported.
    defineUnreported({{0x4301, -30}, {0x4302, 200}, {0x4303, 16}, {0x4304, 1000}, {0x4305, 0}, {0x4306, 0}});
    defineReported({{0x4307, 0}});
    // The five effect sends; noise reduction; dry/wet, room, decay, type, mute and width of the reverb.
    defineReported({{0x4401, 0}, {0x4402, 0}, {0x4403, -90}, {0x4404, -90}, {0x4405, -90}, {0x4406, 15}, {0x4407, 0}});
    defineReported({{0x4408, 30}, {0x4409, 2}, {0x440A, 6}, {0x440B, 1}, {0x440C, 0}, {0x440F, 70}});
    defineDynamics(0x4601);

    // Gain and mute of the Mobile mode's recording and playback, reported by their left sides.
    defineReported({{0x5103, 0}, {0x5104, 0}, {0x5303, -6}, {0x5304, 0}});
    defineUnreported({{0x5203, 0}, {0x5204, 0}, {0x5403, -6}, {0x5404, 0}});
    // Volume step, mute and availability of OTG and headphones, reported by their right sides.
    defineReported({{0x6203, 99}, {0x6204, 0}, {0x6206, 1}, {0x6403, 21}, {0x6404, 0}, {0x6406, 1}});
    defineUnreported({{0x6103, 99}, {0x6104, 0}, {0x6202, MixC}, {0x6303, 21}, {0x6304, 0}, {0x6402, MixB}});

    // The three equalisers: bands, switches and gains.
    defineBands(0x9101, {98, 514, 2047, 8148});
    defineBands(0x9106, {98, 514, 2047, 8148});
    defineBands(0xA101, {32, 65, 129, 258, 514, 1026, 2047, 4083, 8148, 16257});
    defineReported({{0x9B0F, 0}, {0x9B10, 0}, {0x9B12, 0}, {0x9B13, 0}, {0xAB0F, 0}, {0xAB14, 0}});

    mFactorySound = soundSettings();
    mPresets.fill(mFactorySound);
}

SimulatedFrames SimulatedQ91::execute(SimulatedFrame command) {
    for (size_t preset = 0; preset < mPresets.size(); ++preset) {
        if (command.id == loadPresetIds[preset])
            return recall(mPresets[preset]);
        if (command.id == savePresetIds[preset])
            mPresets[preset] = soundSettings();
    }
    if (command == SimulatedFrame{restoreDefaultsId, restoreAndClearPresets})
        mPresets.fill(mFactorySound);
    return SimulatedFirmware::execute(command);
}

QJsonObject SimulatedQ91::saved() const {
    QJsonObject state = SimulatedFirmware::saved();
    state.insert("presets", QJsonArray{toJson(mPresets[0]), toJson(mPresets[1])});
    return state;
}

bool SimulatedQ91::restore(const QJsonObject& saved) {
    const QJsonArray presets = saved.value("presets").toArray();
    if (presets.size() != qsizetype(mPresets.size()))
        return false;
    for (size_t preset = 0; preset < mPresets.size(); ++preset) {
        if (!fromJson(presets[qsizetype(preset)], mPresets[preset]))
            return false;
    }
    return SimulatedFirmware::restore(saved);
}

SimulatedFrames SimulatedQ91::turnKnob(SimulatedFrame change) {
    // An output has one knob and one button for both sides.
    if (std::set<quint16>{0x6203, 0x6204, 0x6403, 0x6404}.contains(change.id))
        SimulatedFirmware::turnKnob({static_cast<quint16>(change.id - nextChannel), change.value});
    return SimulatedFirmware::turnKnob(change);
}

SimulatedFrames SimulatedQ91::meters(double seconds) const {
    static constexpr Source duckable[] = {Aux,        Bluetooth,  OtgIn,      Playback12,
                                          Playback34, Playback56, Playback78, Playback910};
    Sources sources;
    SimulatedFrames frames;
    runInputs(seconds, sources, frames);
    runPlayback(seconds, sources);
    const Sources unducked = sources;
    duck(0x4301, {isOn(0x4307), isOn(0x4307)}, duckable, sources);
    runEffects(sources, frames);
    runMixes(sources, frames);
    runOutputs(sources, frames);

    addMeters(0x3901, 0x3902, unducked[Playback12], frames);
    // The Mobile mode has one playback pair, and meters its recording in place of the second.
    addMeters(0x3903, 0x3904, isMobile() ? sources[MixA] : unducked[Playback34], frames);
    addMeters(0x3905, 0x3906, unducked[Playback56], frames);
    addMeters(0x3907, 0x3908, unducked[Playback78], frames);
    addMeters(0x3911, 0x3912, unducked[Playback910], frames);
    return frames;
}

void SimulatedQ91::runInputs(double seconds, Sources& sources, SimulatedFrames& frames) const {
    const auto input = [&](TestSignal::Player player, quint16 channel, double gainDb) {
        return TestSignal::level(player, seconds).louder(gainDb).mutedIf(isOn(channel + 5) || !isOn(channel + 6));
    };
    const Level in1 = input(TestSignal::Singer, 0x2100, value(0x2104)).left;
    const Level in2 = input(TestSignal::Guitar, 0x2200, value(0x2204)).left;
    sources[Aux] = input(TestSignal::Keyboard, 0x2300, analogueDb(value(0x2304)));
    sources[Bluetooth] = input(TestSignal::Radio, 0x2500, digitalDb(value(0x2504)));
    sources[OtgIn] = input(TestSignal::Caller, 0x2700, digitalDb(value(0x2704)));
    setMicrophones(in1.louder(isOn(0x9B0F) ? equalizerDb(0x9101) + value(0x9B12) : 0),
                   in2.louder(isOn(0x9B10) ? equalizerDb(0x9106) + value(0x9B13) : 0), sources);

    addMeters(0x2101, 0x2201, {in1, in2}, frames);
    addMeters(0x2301, 0x2401, sources[Aux], frames);
    addMeters(0x2501, 0x2601, sources[Bluetooth], frames);
    addMeters(0x2701, 0x2801, sources[OtgIn], frames);
    addMeters(0x9B0B, 0x9B0C, sources[In12], frames);
}

void SimulatedQ91::runPlayback(double seconds, Sources& sources) const {
    const StereoLevel song = TestSignal::level(TestSignal::Song, seconds);
    if (isMobile()) {
        sources[Playback12] = {song.left.louder(value(0x5303)).mutedIf(isOn(0x5304)),
                               song.right.louder(value(0x5403)).mutedIf(isOn(0x5404))};
        return;
    }
    sources[Playback12] = song;
    sources[Playback34] = TestSignal::level(TestSignal::Drums, seconds);
    sources[Playback56] = TestSignal::level(TestSignal::Bass, seconds);
    sources[Playback78] = TestSignal::level(TestSignal::Strings, seconds);
    sources[Playback910] = TestSignal::level(TestSignal::Percussion, seconds);
}

void SimulatedQ91::runEffects(Sources& sources, SimulatedFrames& frames) const {
    StereoLevel sent;
    quint16 sendId = 0x4401;
    for (const Source source : {In1, In2, Aux, Bluetooth, OtgIn})
        sent = sent + sources[source].louder(value(sendId++));

    const Dynamics left = compress(0x4601, sent.left);
    const Dynamics right = compress(0x4601, sent.right);
    sources[Fx] = StereoLevel{left.output, right.output}.mutedIf(isOn(0x440C));

    addMeters(0x440D, 0x440E, sources[Fx], frames);
    frames.insert(frames.end(), {{0x4609, sent.left.meter()},
                                 {0x460A, left.reduction},
                                 {0x460C, left.output.meter()},
                                 {0x460D, sent.left.meter()}});
}

void SimulatedQ91::runMixes(Sources& sources, SimulatedFrames& frames) const {
    int source = MixA;
    for (const quint16 bus : mixBuses) {
        sources[source] = mix(bus, mixInputs, sources);
        addMeters(bus + mixMeter, bus + nextChannel + mixMeter, sources[source++], frames);
    }
}

void SimulatedQ91::runOutputs(const Sources& sources, SimulatedFrames& frames) const {
    // An output is metered before its volume, which the strips add themselves. Only the equaliser's meter lies behind.
    const StereoLevel headphones = selected(0x6402, sources);
    const StereoLevel equalized = headphones.louder(isOn(0xAB0F) ? equalizerDb(0xA101) + value(0xAB14) : 0);
    addMeters(0x6101, 0x6201, selected(0x6202, sources), frames);
    addMeters(0x6301, 0x6401, headphones, frames);
    addMeters(0xAB0B, 0xAB0C,
              {equalized.left.louder(analogueDb(value(0x6303))).mutedIf(isOn(0x6304)),
               equalized.right.louder(analogueDb(value(0x6403))).mutedIf(isOn(0x6404))},
              frames);
}
