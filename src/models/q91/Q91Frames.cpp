// Where the Q91's frames are shown. docs/protocol.md lists the ids, which read 0xGCPP: group, channel, parameter.

#include "BandFrames.h"
#include "MainWindow_Q91.h"
#include "PopupFrames.h"
#include "WorkspaceBar.h"

#include <array>

namespace {

// Added to an id, it raises the channel digit and leaves the parameter: 0x2301 becomes 0x2401.
constexpr int nextChannel = 0x100;

// The inputs. A stereo one has its right meter on the next channel, and everything else on this one.
constexpr int in1Channel = 0x2100;
constexpr int in2Channel = 0x2200;
// The three stereo inputs lie two channels apart because the right meter takes the one between:
// AUX has its left meter at 0x2301 and its right one at 0x2401.
constexpr int auxChannel = 0x2300;
constexpr int bluetoothChannel = 0x2500;
constexpr int otgInChannel = 0x2700;
// Added to a channel's base. Counting on from 1, InputGain is 4, InputMute 5 and Available 6;
// Balance is 11, so that of the first microphone is 0x210B. Level and Available serve for the
// outputs too.
enum InputParameter { Level = 1, Socket, PhantomPower, InputGain, InputMute, Available, Phase = 10, Balance };

// The outputs. Their left meter is on the channel before, and everything else on this one.
constexpr int otgOutChannel = 0x6200;
// The left meter is thus 0x6301 and the right one 0x6401.
constexpr int headphoneChannel = 0x6400;
// Gain and mute are 3 and 4 here but 4 and 5 on an input. Both enums convert to int, so the
// compiler does not notice when the wrong one is added.
enum OutputParameter { OutputGain = 3, OutputMute };

// The left meters of mixes A to E, whose right ones are on the next channel.
constexpr std::array mixLevels{0x3115, 0x3315, 0x3515, 0x3715, 0x3B15};
// The left meters of the playback pairs, whose right ones are the next parameter.
constexpr std::array playbackLevels{0x3901, 0x3903, 0x3905, 0x3907, 0x3911};

using VolumeToGain = float (*)(int volume);

/// The words of a setting that the device reports by number.
using Words = QHash<int, QString>;
// Looked up without a fallback, so an unlisted number gives an empty word.
const Words brightnesses{{0, "Dim"}, {1, "Normal"}, {2, "Bright"}};
const Words chargingModes{{1, "Charge"}, {2, "Discharge"}, {3, "Disabled"}};
// An unlisted number is shown as "Mic1".
const Words sockets{{1, "Mic1"}, {2, "Mic35"}, {3, "MicHP"}};
// Any other number is shown as "Bypass", as it is for the reverb.
const Words noiseReductionTypes{{15, "NC1"}, {30, "NC2"}, {45, "NC3"}};
const Words reverbTypes{{2, "STUDIO"}, {3, "LIVE"}, {4, "HALL"}};

// A microphone is mono and has a single meter. Its gain is taken as reported, whereas a line
// input's is a volume that must be converted. The routes hold the strip by reference, so it must
// live as long as they can be called.
template <typename Strip>
void routeMicrophone(FrameRouter& frames, const Page& page, int channel, Strip& strip) {
    frames.on(page, channel + Level, [&strip](int level) { strip.setVolumeMeter(level); });
    frames.on(page, channel + PhantomPower, [&strip](bool on) { strip.setValue48V(on); });
    frames.on(page, channel + InputGain, [&strip](float gain) { strip.setValueGAIN(gain); });
    frames.on(page, channel + InputMute, [&strip](bool on) { strip.setValueMUTE(on); });
}

// The input's gain frame carries a volume, and toGain is the conversion that belongs to this
// channel. For AUX the ids are 0x2301 and 0x2401 for the meters, 0x2304 for the volume and 0x2305
// for the mute.
template <typename Strip>
void routeLineInput(FrameRouter& frames, const Page& page, int channel, VolumeToGain toGain, Strip& strip) {
    frames.onLevels(page, channel + Level, channel + nextChannel + Level, strip);
    frames.on(page, channel + InputGain, [&strip, toGain](int volume) { strip.setValueGAIN(toGain(volume)); });
    frames.on(page, channel + InputMute, [&strip](bool on) { strip.setValueMUTE(on); });
}

// Here the base is the right channel, so the left meter is found by going back one. For the
// headphones that gives 0x6301 and 0x6401 for the meters, 0x6403 for the volume and 0x6404 for the
// mute.
void routeOutput(FrameRouter& frames, const Page& page, int channel, VolumeToGain toGain, StereoChannel& strip) {
    frames.onLevels(page, channel - nextChannel + Level, channel + Level, strip);
    frames.on(page, channel + OutputGain, [&strip, toGain](int volume) { strip.setValueGAIN(toGain(volume)); });
    frames.on(page, channel + OutputMute, [&strip](bool on) { strip.setValueMUTE(on); });
}

/// The strips that all four pages have.
template <typename AnyPage>
void routeChannels(FrameRouter& frames, AnyPage& page) {
    routeMicrophone(frames, page, in1Channel, page.in1);
    routeMicrophone(frames, page, in2Channel, page.in2);
    // Only the first microphone has a choice of sockets.
    frames.on(page, in1Channel + Socket, [&page](int socket) { page.in1.setValueMIC(sockets.value(socket, "Mic1")); });
    routeLineInput(frames, page, auxChannel, DeviceQ91::VolumeToGain_AUX, page.aux);
    routeLineInput(frames, page, bluetoothChannel, DeviceQ91::VolumeToGain_BT, page.bluetooth);
    routeLineInput(frames, page, otgInChannel, DeviceQ91::VolumeToGain_OTGIN, page.otgIn);
    routeOutput(frames, page, otgOutChannel, DeviceQ91::VolumeToGain_OTGOUT, page.otgOut);
    routeOutput(frames, page, headphoneChannel, DeviceQ91::VolumeToGain_HP, page.headphones);
}

/// The meters of the mixer and loopback strips.
template <typename Kinds>
void routeSourceLevels(FrameRouter& frames, Q91MixingPage<Kinds>& page) {
    // Feeds one pair of ids to two places: the strip's own meter and the loopback meters, which
    // are given the source by its channel name. The name is read now, once, so the page must have
    // named its strips before the frames are routed.
    const auto routeSource = [&](int leftId, int rightId, MixerStrip& strip) {
        frames.onLevels(page, leftId, rightId, strip);
        page.loopbackMeters.route(frames, page, leftId, rightId, strip.getChannelName());
    };
    routeSource(auxChannel + Level, auxChannel + nextChannel + Level, page.mixAux);
    routeSource(bluetoothChannel + Level, bluetoothChannel + nextChannel + Level, page.mixBluetooth);
    routeSource(otgInChannel + Level, otgInChannel + nextChannel + Level, page.mixOtgIn);
    // The position in playbackLevels picks the strip, so the ids must keep the order of
    // mixPlayback. The first pair is 0x3901 and 0x3902.
    for (size_t pair = 0; pair < playbackLevels.size(); ++pair)
        routeSource(playbackLevels[pair], playbackLevels[pair] + 1, page.mixPlayback[pair]);

    page.loopbackMeters.routeMicrophones(frames, page, in1Channel + Level, in2Channel + Level);
    // The name comes from the position in mixLevels: the third id, 0x3515, becomes "Mix C" with
    // its right meter at 0x3615. An id put in between would rename those after it.
    char letter = 'A';
    for (const int leftId : mixLevels)
        page.loopbackMeters.route(frames, page, leftId, leftId + nextChannel, QString("Mix ") + QLatin1Char(letter++));
}

/// The Mobile page has a strip for each of the two effects, the Live page one panel for both.
template <typename NoiseReduction, typename Reverb>
void routeVoiceEffects(FrameRouter& frames, const Page& page, NoiseReduction& noise, Reverb& reverb) {
    frames.on(page, 0x4406, [&noise](int level) { noise.setValueNoiseReduction(level); });
    frames.on(page, 0x4407, [&noise](int type) {
        noise.setValueNoiseReductionType(noiseReductionTypes.value(type, "Bypass"), false);
    });
    frames.on(page, 0x4408, [&reverb](float share) { reverb.setValueDryWet(share); });
    frames.on(page, 0x4409, [&reverb](float room) { reverb.setValueRoom(room); });
    frames.on(page, 0x440A, [&reverb](float decay) { reverb.setValueDecay(decay); });
    frames.on(page, 0x440B, [&reverb](int type) { reverb.setReverbType(reverbTypes.value(type, "Bypass"), false); });
    // The device counts in hundredths: 75 is shown as 0.75.
    frames.on(page, 0x440F, [&reverb](float hundredths) { reverb.setValueWidth(hundredths / 100); });
}

// No page is named, so the strips follow these frames whichever page is shown.
template <typename Strip>
void routeCompressorStrip(FrameRouter& frames, Strip& strip) {
    frames.on(0x4601, [&strip](bool bypassed) { strip.setCompressBypass(bypassed, false); });
    frames.on(0x4602, [&strip](float threshold) { strip.setCompressThreshold(threshold, false); });
    frames.on(0x4606, [&strip](float gain) { strip.setCompressGain(gain, false); });
}

} // namespace

// Called by the constructor once the pages and pop-ups exist, since the routes made here hold
// references to their strips.
void MainWindow_Q91::routeFrames() {
    routeSystemFrames({.heartBeat = 0x1124, .synchronised = 0x1125, .modes = 3});
    // An accepted answer covers the window with the loading overlay; a refusal leaves it as it is.
    frames().on(authAnswerId, [this](int mode) {
        if (mode != Refused)
            showLoadingOverlay();
    });
    // The pages listen to the same ids, and the page passed along with each route tells their
    // strips apart.
    routeChannels(frames(), mMobile);
    routeChannels(frames(), mLive);
    routeChannels(frames(), mEasy);
    routeChannels(frames(), mPro);
    routeDeviceState();
    routeInputs();
    routeMixes();
    routeEffects();
    routeCompressor();
    routeOutputs();
    routeInputEqualizers();
    routeHeadphoneEqualizer();
}

void MainWindow_Q91::routeDeviceState() {
    // The lambdas capture this reference by reference, which binds them to the member itself and
    // not to the local name, so they stay valid after the method returns.
    Q91_PrivateWidget7& list = mDeviceSettings;
    // The list passes over the empty word of a number that has none.
    frames().on(0x1104, [&list](int level) { list.setBrightness(brightnesses.value(level)); });
    frames().on(0x111C, [&list](int mode) { list.setUsbCCharging(chargingModes.value(mode)); });
    frames().on(0x111A, [&list](bool on) { list.setBluetooth(on); });
    frames().on(0x111B, [&list](bool direction) { list.setOtgDirection(direction); });
    frames().on(0x111E, [&list](bool on) { list.setAutoPowerOff(on); });
    frames().on(0x1122, [&list](int function) { list.setMainButtonSingleClick(function); });
    frames().on(0x1123, [&list](int function) { list.setMainButtonDoubleClick(function); });
    // The pointer is captured by value, because the loop variable is gone by the time a frame
    // arrives.
    for (ModePage* page : modePages()) {
        frames().on(0x1118, [page](int percent) { page->head().setBatteryValue(percent); });
        frames().on(0x1119, [page](bool charging) { page->head().setBatteryCharging(charging); });
    }
}

/// What the inputs' frames do whatever the page.
void MainWindow_Q91::routeInputs() {
    // The first microphone's meter frame serves as the tick. The id has other listeners as well,
    // among them the pop-ups below and the microphone strips.
    frames().on(in1Channel + Level, [this](int) { increaseFrameTick(); });
    routeMicrophoneLevels(frames(), in1Channel + Level, in2Channel + Level, mPopups.ducking, mPopups.equalizerIn1,
                          mPopups.equalizerIn2);
    frames().on(in1Channel + Balance, [this](float balance) { mLive.in1.setValueBalance(balance); });
    frames().on(in2Channel + Balance, [this](float balance) { mLive.in2.setValueBalance(balance); });

    // The Mobile strip is taken as auto because its type differs between the calls. Phase reaches
    // only the Pro strip.
    const auto routeInput = [this](int channel, auto& mobile, InputStrip& live, InputStrip& pro) {
        frames().onAvailability(channel + Available, mobile, live, pro);
        frames().on(channel + Phase, [&pro](bool inverted) { pro.setValueANTI(inverted); });
    };
    routeInput(in1Channel, mMobile.in1, mLive.in1, mPro.in1);
    routeInput(in2Channel, mMobile.in2, mLive.in2, mPro.in2);
    routeInput(auxChannel, mMobile.aux, mLive.aux, mPro.aux);
    routeInput(bluetoothChannel, mMobile.bluetooth, mLive.bluetooth, mPro.bluetooth);
    routeInput(otgInChannel, mMobile.otgIn, mLive.otgIn, mPro.otgIn);
}

void MainWindow_Q91::routeMixes() {
    routeSourceLevels(frames(), mLive);
    routeSourceLevels(frames(), mPro);

    // Mixes A, B and C are metered at the recording, the headphones and the OTG output, matching
    // what Q91EasyPage::sendRouting assigns. The first pair is 0x3115 and 0x3215.
    frames().onLevels(mEasy, mixLevels[0], mixLevels[0] + nextChannel, mEasy.recording);
    frames().onLevels(mEasy, mixLevels[1], mixLevels[1] + nextChannel, mEasy.headphones);
    frames().onLevels(mEasy, mixLevels[2], mixLevels[2] + nextChannel, mEasy.otgOut);
    frames().onLevels(mEasy, playbackLevels[0], playbackLevels[0] + 1, mEasy.playback12);
    frames().onLevels(mEasy, playbackLevels[1], playbackLevels[1] + 1, mEasy.playback34);

    // The Mobile mode meters its recording in place of the second playback pair.
    frames().onLevels(mMobile, playbackLevels[0], playbackLevels[0] + 1, mMobile.playback);
    frames().onLevels(mMobile, playbackLevels[1], playbackLevels[1] + 1, mMobile.recording);
}

void MainWindow_Q91::routeEffects() {
    // One switch is mirrored in five places: the pop-up and both microphones of the Live and the
    // Mobile page.
    frames().on(0x4307, [this](bool on) {
        mPopups.ducking.setButtonOFFChecked(on, false, true);
        mLive.in1.setValueDucking(on);
        mLive.in2.setValueDucking(on);
        mMobile.in1.setValueDucking(on);
        mMobile.in2.setValueDucking(on);
    });

    Q91_PrivateWidget3& panel = mLive.effects;
    frames().on(0x4401, [&panel](int send) { panel.setValueInput1(send); });
    frames().on(0x4402, [&panel](int send) { panel.setValueInput2(send); });
    frames().on(0x4403, [&panel](int send) { panel.setValueAux(send); });
    frames().on(0x4404, [&panel](int send) { panel.setValueBluetooth(send); });
    frames().on(0x4405, [&panel](int send) { panel.setValueOtg(send); });
    frames().on(0x440C, [&panel](bool on) { panel.setMUTEFX(on); });
    // The panel is passed twice because it takes the part of both the noise reduction and the
    // reverb.
    routeVoiceEffects(frames(), mLive, panel, panel);
    routeVoiceEffects(frames(), mMobile, mMobile.noiseReduction, mMobile.reverb);

    // Beyond the panel, the return's right meter stands for both sides.
    constexpr int leftReturn = 0x440D;
    constexpr int rightReturn = 0x440E;
    frames().on(mLive, leftReturn, [&panel](int level) { panel.setLeftVolumeMeter(level); });
    frames().on(mLive, rightReturn, [&panel](int level) { panel.setRightVolumeMeter(level); });
    frames().onLevels(mLive, rightReturn, rightReturn, mLive.mixEffects);
    mLive.loopbackMeters.route(frames(), mLive, rightReturn, rightReturn, "FX");
}

void MainWindow_Q91::routeCompressor() {
    // The fields stand in the order of their declaration, which designated initialisers require,
    // and not in that of the ids: the input peak, 0x460D, comes after the output peak, 0x460C.
    routeDynamics(frames(),
                  {.bypass = 0x4601, .input = 0x4609, .reduction = 0x460A, .inputPeak = 0x460D, .outputPeak = 0x460C},
                  mPopups.compressor);
    // The bypass frame 0x4601 thus reaches the pop-up and both of these strips.
    routeCompressorStrip(frames(), mMobile.compressor);
    routeCompressorStrip(frames(), mLive.effects);
}

/// What the outputs' frames do whatever the page, and the two loopback pairs that the Mobile page shows.
void MainWindow_Q91::routeOutputs() {
    // The id is 0x6206. The OTG input strips listen to it besides their own, 0x2706, which
    // routeInputs gives them.
    frames().onAvailability(otgOutChannel + Available, mMobile.otgIn, mLive.otgIn, mPro.otgIn, mMobile.otgOut,
                            mLive.otgOut, mPro.otgOut);
    frames().onAvailability(headphoneChannel + Available, mMobile.headphones, mLive.headphones, mPro.headphones);

    // Uses the output parameters, so 0x5100 has its gain at 0x5103 and its mute at 0x5104. The
    // gain needs no conversion here, unlike the volume that routeOutput takes.
    const auto routeLoopback = [this](int channel, StereoChannel& strip) {
        frames().on(channel + OutputGain, [&strip](float gain) { strip.setValueGAIN(gain); });
        frames().on(channel + OutputMute, [&strip](bool on) { strip.setValueMUTE(on); });
    };
    routeLoopback(0x5100, mMobile.recording);
    routeLoopback(0x5300, mMobile.playback);
}

void MainWindow_Q91::routeInputEqualizers() {
    EqualizerS1M2& first = mPopups.equalizerIn1;
    EqualizerS1M2& second = mPopups.equalizerIn2;
    routeBands(frames(), 0x9101, first);
    routeBands(frames(), 0x9106, second);
    // The switch is shown in the pop-up and on the microphone's strip of three pages, so one frame
    // keeps the four alike.
    routeEqualizerSwitch(frames(), 0x9B0F, first, mMobile.in1, mLive.in1, mPro.in1);
    routeEqualizerSwitch(frames(), 0x9B10, second, mMobile.in2, mLive.in2, mPro.in2);
    frames().on(0x9B12, [&first](float gain) { first.setGainOutputLeft(gain); });
    frames().on(0x9B13, [&second](float gain) { second.setGainOutputLeft(gain); });

    // The microphones enter the mixes behind their equalisers.
    frames().on(0x9B0B, [this, &first](int level) {
        first.setVolumeMeterOutputLeft(level);
        mLive.mixMicrophones.setVolumeMeterLeft(level);
        mPro.mixMicrophones.setVolumeMeterLeft(level);
    });
    // Both microphones share one mixer strip: the first drives its left meter and the second its
    // right.
    frames().on(0x9B0C, [this, &second](int level) {
        second.setVolumeMeterOutputLeft(level);
        mLive.mixMicrophones.setVolumeMeterRight(level);
        mPro.mixMicrophones.setVolumeMeterRight(level);
    });
}

void MainWindow_Q91::routeHeadphoneEqualizer() {
    EqualizerS1M1& equalizer = mPopups.equalizerHeadphones;
    // The input levels are the ids of the headphones' own meters, 0x6301 and 0x6401, so the
    // pop-up's input shows what the headphone strips meter.
    routeHeadphoneEqualizerFrames(frames(),
                                  {.firstBand = 0xA101,
                                   .switchedOn = 0xAB0F,
                                   .inputGain = 0xAB14,
                                   .inputLevels = {headphoneChannel - nextChannel + Level, headphoneChannel + Level},
                                   .outputLevels = {0xAB0B, 0xAB0C}},
                                  equalizer, mPro.headphones);
    // This is the volume frame 0x6403 that routeOutput also listens to. It goes through the same
    // conversion, so that the pop-up and the strips show the same gain.
    frames().on(headphoneChannel + OutputGain,
                [&equalizer](int volume) { equalizer.setGainOutputLeft(DeviceQ91::VolumeToGain_HP(volume)); });
}
