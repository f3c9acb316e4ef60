// Where the J35's frames are shown. docs/protocol.md lists the ids, which read 0xGCPP: group, channel, parameter.

#include "BandFrames.h"
#include "MainWindow_J35.h"
#include "PopupFrames.h"

#include <QHash>

#include <array>

namespace {

// Raises the channel digit of an id by one: 0x2104 becomes 0x2204.
constexpr int nextChannel = 0x100;

// A stereo input or output has its right meter on the next channel, and everything else on this one.
constexpr int in1Channel = 0x2100;
constexpr int in2Channel = 0x2200;
constexpr int otgInChannel = 0x2300;
// Added to a channel, these give the id, so their values matter: names without a number count on
// from the one before. InputLevel is 4 and Socket 6, 7 is skipped, Phase is 9. The right level of
// the OTG input is 0x2300 + 0x100 + 4 = 0x2404.
enum InputParameter { InputMute = 1, PhantomPower, Instrument, InputLevel, InputGain, Socket, Plugged = 8, Phase };

constexpr int headphoneChannel = 0x3100;
constexpr int otgOutChannel = 0x3300;
enum OutputParameter { OutputLevel = 1, OutputGain = 3, OutputMute, OutputPlugged };

// The left meters of mixes A to D, whose right ones are on the next channel.
constexpr std::array mixLevels{0x4111, 0x4311, 0x4511, 0x4711};
// The left meters of the playback pairs, whose right ones are the next parameter.
constexpr std::array playbackLevels{0x4901, 0x4905, 0x4907, 0x4909};

constexpr int headsetSocket = 2;
const QHash<int, QString> reverbTypes{{2, "STUDIO"}, {3, "LIVE"}, {4, "HALL"}};

/// The id of an input, given that of input 1. Input 2 has the next channel.
int ofInput(size_t input, int id) {
    return id + int(input) * nextChannel;
}

// Takes the id with parameter 0. The offsets are decimal: 0x7300 gives bypass 0x7301, reduction
// 0x7309, input 0x730A and output peak 0x730B.
DynamicsFrames processorAt(int channel) {
    return {.bypass = channel + 1,
            .input = channel + 10,
            .reduction = channel + 9,
            .inputPeak = channel + 12,
            .outputPeak = channel + 11};
}

// Any strip with setValueGAIN and setValueMUTE will do, with no common base. The handlers keep a
// reference to it, so it has to live as long as the routes.
template <typename Strip>
void routeGainAndMute(FrameRouter& frames, const Page& page, int gainId, int muteId, Strip& strip) {
    frames.on(page, gainId, [&strip](float gain) { strip.setValueGAIN(gain); });
    frames.on(page, muteId, [&strip](bool on) { strip.setValueMUTE(on); });
}

} // namespace

// Several ids get more than one handler here: input 1's level drives the frame tick, its strip and
// the pop-ups. This counts on the router adding handlers to an id, not replacing the earlier one.
void MainWindow_J35::routeFrames() {
    routeSystemFrames({.heartBeat = 0x110B, .synchronised = 0x110A, .modes = 3});
    for (const size_t input : {0, 1}) {
        routeMicrophone(input);
        routeInputEqualizer(input);
        routeProcessors(input);
    }
    frames().on(in1Channel + InputLevel, [this](int) { increaseFrameTick(); });
    // Only input 2 has a route for its socket. Every reading but 2 shows as XLR.
    frames().on(mPro, in2Channel + Socket,
                [this](int socket) { mPro.in2.setValueMIC(socket == headsetSocket ? "MicHP" : "XLR"); });
    routeMicrophoneLevels(frames(), in1Channel + InputLevel, in2Channel + InputLevel, mPopups.ducking,
                          mPopups.equalizers[0], mPopups.equalizers[1]);
    routeOtgInput();
    routeOutputs();
    routeMixes();
    routeHeadphoneEqualizer();
    routeDucking();
    routeEffectPanel();
}

void MainWindow_J35::routeMicrophone(size_t input) {
    // The handlers capture the strip itself, not this local name for it, so they stay valid after
    // the return.
    ComboJackStrip& strip = mPro.microphone(input);
    const int channel = ofInput(input, in1Channel);
    routeGainAndMute(frames(), mPro, channel + InputGain, channel + InputMute, strip);
    frames().on(mPro, channel + PhantomPower, [&strip](bool on) { strip.setValue48V(on); });
    frames().on(mPro, channel + Instrument, [&strip](bool on) { strip.setValueINST(on); });
    frames().on(mPro, channel + InputLevel, [&strip](int level) { strip.setVolumeMeter(level); });
    frames().on(channel + Phase, [&strip](bool inverted) { strip.setValueANTI(inverted); });
    frames().onAvailability(channel + Plugged, strip);
}

void MainWindow_J35::routeOtgInput() {
    routeGainAndMute(frames(), mPro, otgInChannel + InputGain, otgInChannel + InputMute, mPro.otgIn);
    frames().onLevels(mPro, otgInChannel + InputLevel, otgInChannel + nextChannel + InputLevel, mPro.otgIn);
    frames().onAvailability(otgInChannel + Plugged, mPro.otgIn);
}

void MainWindow_J35::routeOutputs() {
    J35_PrivateWidget3& panel = mPro.headphones;
    routeGainAndMute(frames(), mPro, headphoneChannel + OutputGain, headphoneChannel + OutputMute, panel);
    frames().on(mPro, headphoneChannel + OutputLevel, [&panel](int level) { panel.setVolumeMeterLeftOrigin(level); });
    frames().on(mPro, headphoneChannel + nextChannel + OutputLevel,
                [&panel](int level) { panel.setVolumeMeterRightOrigin(level); });
    frames().onAvailability(headphoneChannel + OutputPlugged, panel);

    routeGainAndMute(frames(), mPro, otgOutChannel + OutputGain, otgOutChannel + OutputMute, mPro.otgOut);
    frames().onLevels(mPro, otgOutChannel + OutputLevel, otgOutChannel + nextChannel + OutputLevel, mPro.otgOut);
    // Both directions share the one port.
    frames().onAvailability(otgOutChannel + OutputPlugged, mPro.otgIn, mPro.otgOut);
}

/// The meters of the mixer and loopback strips. The device reports no level of the effect.
void MainWindow_J35::routeMixes() {
    LoopbackMeters& loopbacks = mPro.loopbackMeters;
    // Sends one pair of levels to the mixer strip and to the loopback meters, which are given the
    // strip's name with it. The name is read once, now, so it must be set before and stay; the
    // page turns off the editing of these names.
    const auto routeSource = [&](int leftId, int rightId, MixerStrip& strip) {
        frames().onLevels(mPro, leftId, rightId, strip);
        loopbacks.route(frames(), mPro, leftId, rightId, strip.getChannelName());
    };
    routeSource(otgInChannel + InputLevel, otgInChannel + nextChannel + InputLevel, mPro.mixOtgIn);
    for (size_t pair = 0; pair < playbackLevels.size(); ++pair)
        routeSource(playbackLevels[pair], playbackLevels[pair] + 1, mPro.mixPlayback[pair]);

    // The microphones enter the mixes behind their equalisers.
    frames().on(0x5B08, [this](int level) { mPro.mixMicrophones.setVolumeMeterLeft(level); });
    // The two ids are also the equalisers' output levels, 0x5B08 + offset in routeInputEqualizer,
    // with an offset of 0 for input 1 and 8 for input 2.
    frames().on(0x5B10, [this](int level) { mPro.mixMicrophones.setVolumeMeterRight(level); });

    loopbacks.routeMicrophones(frames(), mPro, in1Channel + InputLevel, in2Channel + InputLevel);
    // The letter follows the place in mixLevels: 0x4111 and 0x4211 are Mix A, 0x4711 and 0x4811
    // Mix D. Reordering the array would rename the mixes.
    char letter = 'A';
    for (const int leftId : mixLevels)
        loopbacks.route(frames(), mPro, leftId, leftId + nextChannel, QString("Mix ") + QLatin1Char(letter++));
}

void MainWindow_J35::routeInputEqualizer(size_t input) {
    // Here the channel is the band, so the parameters of input 2 lie further on.
    const int offset = int(input) * 8;
    // Input 2's first band starts at 0x5109 and its switch is 0x5B0F, in the same channels as
    // input 1's, so ofInput does not fit here.
    EqualizerS1M2& equalizer = mPopups.equalizers[input];
    routeBands(frames(), 0x5101 + offset, equalizer);
    frames().on(0x5B06 + offset, [&equalizer](float gain) { equalizer.setGainOutputLeft(gain); });
    routeEqualizerSwitch(frames(), 0x5B07 + offset, equalizer, mPro.microphone(input));
    frames().on(0x5B08 + offset, [&equalizer](int level) { equalizer.setVolumeMeterOutputLeft(level); });
}

void MainWindow_J35::routeHeadphoneEqualizer() {
    routeHeadphoneEqualizerFrames(
        frames(),
        {.firstBand = 0x6101,
         .switchedOn = 0x6B07,
         .inputGain = 0x6B11,
         .inputLevels = {headphoneChannel + OutputLevel, headphoneChannel + nextChannel + OutputLevel},
         .outputLevels = {0x6B08, 0x6B10}},
        mPopups.equalizerHeadphones, mPro.headphones);
    // The headphones' own gain, 0x3103, moves the output slider of the pop-up as well as the gain
    // on the panel, so both show one value.
    frames().on(headphoneChannel + OutputGain,
                [this](float gain) { mPopups.equalizerHeadphones.setGainOutputLeft(gain); });
}

/// Each switch shows twice: in its pop-up and on the strip's button.
void MainWindow_J35::routeProcessors(size_t input) {
    ComboJackStrip& strip = mPro.microphone(input);

    DenoiseS1M1& noiseReduction = mPopups.noiseReductions[input];
    frames().on(ofInput(input, 0x7102), [&noiseReduction](double amount) { noiseReduction.setNC(amount, false); });
    frames().on(ofInput(input, 0x7103), [&noiseReduction, &strip](bool on) {
        noiseReduction.setStateSwitch(on, false);
        strip.setValueNC(on);
    });

    const DynamicsFrames compressor = processorAt(ofInput(input, 0x7300));
    routeDynamics(frames(), compressor, mPopups.compressors[input]);
    // The frame tells of bypass, but the button shows that the processor is at work, so the value
    // is turned round.
    frames().on(compressor.bypass, [&strip](bool bypassed) { strip.setValueCOMP(!bypassed); });

    // Not 0x7400: that is the compressor of input 2, as ofInput adds a channel. The expanders take
    // 0x7500 and 0x7600.
    const DynamicsFrames expander = processorAt(ofInput(input, 0x7500));
    routeDynamics(frames(), expander, mPopups.expanders[input]);
    frames().on(expander.bypass, [&strip](bool bypassed) { strip.setValueEXP(!bypassed); });

    // The id is 0x7707 or 0x7807. The false says that the change is the device's, not the user's.
    frames().on(ofInput(input, 0x7707), [this, input, &strip](bool on) {
        mPopups.switchDucking(input, on, false);
        strip.setValueDucking(on);
    });
}

// One ducking pop-up serves both inputs, so these ids have no counterpart for input 2 and are used
// as they stand; the switches are routed per input in routeProcessors.
void MainWindow_J35::routeDucking() {
    J35_PrivateWidget2& ducking = mPopups.ducking;
    frames().on(0x7701, [&ducking](float threshold) { ducking.setThresholdValue(threshold, false); });
    frames().on(0x7702, [&ducking](float attack) { ducking.setAttackValue(attack, false); });
    frames().on(0x7703, [&ducking](float reduction) { ducking.setReductionValue(reduction, false); });
    frames().on(0x7704, [&ducking](float release) { ducking.setReleaseValue(release, false); });
    frames().on(0x7705, [&ducking](int map) { ducking.setIn1(static_cast<unsigned char>(map), false); });
    frames().on(0x7706, [&ducking](int map) { ducking.setIn2(static_cast<unsigned char>(map), false); });
}

void MainWindow_J35::routeEffectPanel() {
    J35_PrivateWidget1& panel = mPro.effects;
    // Serves the setters that are called with a value and a flag. The inner handler copies the
    // setter because that parameter is gone when a frame arrives, while the panel belongs to the
    // page and can be held by reference.
    const auto route = [this, &panel](int id, auto setter) {
        frames().on(mPro, id, [&panel, setter](int value) { (panel.*setter)(value, false); });
    };
    route(0x8101, &J35_PrivateWidget1::setLevelValueInput1);
    route(0x8105, &J35_PrivateWidget1::setDialInput1);
    route(0x8201, &J35_PrivateWidget1::setLevelValueInput2);
    route(0x8205, &J35_PrivateWidget1::setDialInput2);
    route(0x8301, &J35_PrivateWidget1::setValueSliderFX);
    route(0x8303, &J35_PrivateWidget1::setMUTEFX);
    route(0x8304, &J35_PrivateWidget1::setProcessMode);
    route(0x8502, &J35_PrivateWidget1::setvalueDelay);
    route(0x8507, &J35_PrivateWidget1::setValueFeedback);
    route(0x8508, &J35_PrivateWidget1::setChannel);
    route(0x8602, &J35_PrivateWidget1::setValueRoom);
    route(0x8603, &J35_PrivateWidget1::setValueDryWet);
    route(0x8604, &J35_PrivateWidget1::setValueDecay);
    // route does not fit: this setter takes a name and a third argument. A type that reverbTypes
    // lacks, such as 0, becomes "Bypass".
    frames().on(mPro, 0x8601,
                [&panel](int type) { panel.setReverbType(reverbTypes.value(type, "Bypass"), false, false); });
    // Hundredths become a fraction, 75 to 0.75; the parameter is a double so that the division
    // keeps its decimals.
    frames().on(mPro, 0x8605, [&panel](double hundredths) { panel.setValueWidth(hundredths / 100, false); });
}
