/*
 * Decides which id and which range of values each attribute of the J35 is sent with. One function
 * for each part of the interface adds its rows to a single CommandTable, and the constructor hands
 * that table to DeviceType1 together with the identity. The table is filled once and is const from
 * then on, so a change of mapping belongs in these functions. The three slots supply the section
 * that their sender stands for and pass the object, attribute and value on to send.
 */
#include "DeviceJ35.h"

#include <limits>

using namespace Encoding;
using enum Command::Basis;
using enum CommandTable::Section;

namespace {

// Choices, refused beyond what the program offers.
/// The commands that always carry 1.
const Encoder one = choice(1, 1);
// Takes 0 and 1 only; a 2 is refused, not clipped to 1.
const Encoder onOff = choice(0, 1);
/// The device page's lists offer three entries each.
const Encoder entry = choice(0, 2);

/// The J35 sets its levels in whole dB, from -99 up to 0.
const Encoder level = whole(-99, 0);

// The system ids are not the Q91's: the heartbeat here would overwrite a preset there.
void addSystem(CommandTable& table) {
    table.add(System, "MainWindow",
              {
                  {"Auth", 0x1101, one, Stated},
                  {"NeedSync", 0x1109, one, Stated},
                  {"HeartBeat", 0x110B, one, Stated},
              });
    table.add(Head, "SettingsAbout", {{"UpdateFirmware", 0x110D, one, Stated}});
    // The J35 files these settings under Head, while the Q91 files its own under Others. The
    // section is part of the lookup key, so a row moved to another section is no longer found for
    // the same sender.
    table.add(Head, "SettingsDevice",
              {
                  {"Brightness", 0x1102, brightness, Stated},
                  {"Sa_vu_style", 0x1103, entry, Stated},
                  {"Sa_auto_power", 0x1104, onOff, Stated},
                  {"FirmwareSelected", 0x1107, operatingMode, Stated},
                  {"RestoreDefault", 0x110C, choice(1, 2), Stated},
                  {"Sa_volume_memory", 0x110E, entry, Stated},
                  {"Sa_PEQ_memory", 0x110F, entry, Stated},
                  {"Sa_double_click", 0x1110, entry, Stated},
                  {"Sa_long_press_top_button", 0x1111, entry, Stated},
                  {"Sa_long_press_bottom_button", 0x1112, entry, Stated},
                  {"Sa_device_language", 0x1113, entry, Stated},
              });
}

// Each microphone input has a channel of group 2 to itself, so MUTE becomes 0x2101 for IN1 and
// 0x2201 for IN2.
void addInputs(CommandTable& table) {
    for (const int channel : {1, 2}) {
        table.add(Input, QString("Input_IN%1").arg(channel),
                  {
                      {"MUTE", commandId(2, channel, 1), flag, Mirrored},
                      {"48V", commandId(2, channel, 2), flag, Mirrored},
                      {"INST", commandId(2, channel, 3), flag, Mirrored},
                      {"GAIN", commandId(2, channel, 5), whole(0, 88), Mirrored},
                      {"ANTI", commandId(2, channel, 9), flag, Mirrored},
                  });
    }
    // IN2 alone has this row, and a lookup of MIC on Input_IN1 finds nothing. The row joins those
    // that the loop has added for the strip, since add appends and replaces nothing.
    table.add(Input, "Input_IN2", {{"MIC", 0x2206, words({{"XLR", 1}, {"MicHP", 2}}), Mirrored}});
    table.add(Input, "Input_OTGIN", {{"MUTE", 0x2301, flag, Mirrored}, {"GAIN", 0x2305, level, Mirrored}});
}

// A strip spans two channels, left and left + 1. The gains are 0x3103 and 0x3203 for Output_HP,
// 0x3303 and 0x3403 for Output_OTGOUT. Source and mute have a row on the left channel alone.
void addOutputs(CommandTable& table) {
    for (const auto& [strip, left] : {std::pair{"Output_HP", 1}, {"Output_OTGOUT", 3}}) {
        table.add(Output, strip,
                  {
                      {"AudioSource", commandId(3, left, 2), audioSource, Assumed},
                      {"GAINLeft", commandId(3, left, 3), level, Mirrored},
                      {"GAINRight", commandId(3, left + 1, 3), level, Assumed},
                      {"MUTE", commandId(3, left, 4), flag, Mirrored},
                  });
    }
}

// The bands count up in the channel digit. EQ_IN1 runs from 0x5101 to 0x5A05, and EQ_IN2 takes
// parameters 9 to 13 of the same ten channels, from 0x5109 to 0x5A0D. The two first ids must stay
// at least five apart, or the windows would share ids. Channel 0xB follows the tenth band and
// holds what concerns a whole window.
void addEqualizers(CommandTable& table) {
    table.addEqualizerBands("EQ_IN1", 0x5101);
    table.addEqualizerBands("EQ_IN2", 0x5109);
    table.addEqualizerBands("EQ_HP", 0x6101);
    // The input windows' output sliders, and the headphone window's input slider.
    const Encoder outputGain = whole(-90, 12);
    // The bands are filed under names such as "EQ_IN1@1", so the Switch and Gain of the bare
    // window name never mix with theirs.
    table.add(Equalizer, "EQ_IN1", {{"Switch", 0x5B07, flag, Mirrored}, {"Gain", 0x5B06, outputGain, Mirrored}});
    table.add(Equalizer, "EQ_IN2", {{"Switch", 0x5B0F, flag, Mirrored}, {"Gain", 0x5B0E, outputGain, Mirrored}});
    // GainOutputLeft has two rows, so one move of the slider sends both headphone channels, 0x3103
    // first and then 0x3203. The rows of Output_HP use the same two ids, and a change to one place
    // has to be made in the other.
    table.add(Equalizer, "EQ_HP",
              {
                  {"Switch", 0x6B07, flag, Mirrored},
                  {"GainInputLeft", 0x6B11, whole(-60, 0), Mirrored},
                  // This window's output gain is the headphone volume itself.
                  {"GainOutputLeft", 0x3103, level, Mirrored},
                  {"GainOutputLeft", 0x3203, level, Assumed},
              });
}

void addProcessors(CommandTable& table) {
    for (const int channel : {1, 2}) {
        table.add(Denoise, QString("Denoise_IN%1").arg(channel),
                  {
                      {"NoiseReduction", commandId(7, channel, 2), whole(1, 70), Mirrored},
                      {"Switch", commandId(7, channel, 3), flag, Mirrored},
                  });
    }
    // Each window takes eight ids on a channel of its own; Compressor_IN1 covers 0x7301 to 0x7308.
    table.addDynamics(Compressor, "Compressor_IN1", 0x7301);
    table.addDynamics(Compressor, "Compressor_IN2", 0x7401);
    table.addDynamics(Expander, "Expander_IN1", 0x7501);
    table.addDynamics(Expander, "Expander_IN2", 0x7601);
    // Five sources allow maps from 0 to 31, as (1 << 5) - 1 is 31. The shared block ends at
    // 0x7706, so the switch of IN1 follows it directly, while that of IN2 lies on the next
    // channel.
    constexpr int duckingSources = 5; // OTG IN and the four playbacks
    table.addDucking(Ducking, 0x7701, duckingSources);
    table.add(Ducking, "Ducking",
              {
                  {"DuckingSwitchIN1", 0x7707, onOff, Stated},
                  {"DuckingSwitchIN2", 0x7807, onOff, Stated},
              });
}

void addEffects(CommandTable& table) {
    // As far as the effect panel's controls go. Its sliders go from 0 to 99, and -90 is their silence.
    const Encoder slider = whole(-90, 99);
    const Encoder pan = whole(0, 100);
    // BPM and BMPLineEdit lead to the same id and differ only in their range: 150 is within that
    // of BMPLineEdit but beyond that of BPM.
    table.add(Effect, "Effect_Integration",
              {
                  {"Input1Level", 0x8101, slider, Mirrored},
                  {"Input1Dial", 0x8105, pan, Mirrored},
                  {"Input2Level", 0x8201, slider, Mirrored},
                  {"Input2Dial", 0x8205, pan, Mirrored},
                  {"SliderFx", 0x8301, slider, Mirrored},
                  {"MuteFX", 0x8303, flag, Mirrored},
                  {"ProcessMode", 0x8304, flag, Mirrored},
                  {"Bypass", 0x8501, flag, Assumed},
                  {"Delay", 0x8502, whole(0, 50), Mirrored},
                  {"Unit", 0x8503, words({{"BPM", 0}, {"Time", 1}}), Assumed},
                  {"BPM", 0x8504, whole(0, 100), Assumed},
                  // The tempo typed in may go beyond the dial; the edit takes any that is not negative.
                  {"BMPLineEdit", 0x8504, whole(0, std::numeric_limits<qint32>::max()), Assumed},
                  {"Time", 0x8505, whole(0, 1500), Assumed},
                  {"PingPong", 0x8506, flag, Assumed},
                  {"Feedback", 0x8507, whole(1, 6), Mirrored},
                  {"Channel", 0x8508, flag, Mirrored},
                  {"ReverbType", 0x8601, words({{"Bypass", 1}, {"STUDIO", 2}, {"LIVE", 3}, {"HALL", 4}}), Mirrored},
                  {"Room", 0x8602, whole(1, 6), Mirrored},
                  {"DryWet", 0x8603, whole(0, 100), Mirrored},
                  {"Decay", 0x8604, whole(0, 18), Mirrored},
                  {"Width", 0x8605, scaled(100, 0, 1), Mirrored},
              });
}

// The odd channel gives both the name and the ids: 1 becomes Loopback_LB12, with its gains at
// 0x9106 and 0x9206. MUTE is a single command at parameter 4, apart from the mutes of the two
// sides at parameter 5.
void addLoopbacks(CommandTable& table) {
    for (const int left : {1, 3, 5}) {
        table.add(Loopback, QString("Loopback_LB%1%2").arg(left).arg(left + 1),
                  {
                      {"AudioSource", commandId(9, left, 2), audioSource, Assumed},
                      {"MUTE", commandId(9, left, 4), flag, Assumed},
                      {"MUTELeft", commandId(9, left, 5), flag, Assumed},
                      {"MUTERight", commandId(9, left + 1, 5), flag, Assumed},
                      {"GAINLeft", commandId(9, left, 6), linearGain(-90, 12), Assumed},
                      {"GAINRight", commandId(9, left + 1, 6), linearGain(-90, 12), Assumed},
                  });
    }
}

// Filled on the first call and kept until the program ends, so the reference outlasts the device
// objects that are given it.
const CommandTable& commandTable() {
    static const CommandTable commands = [] {
        CommandTable table;
        for (const auto add :
             {addSystem, addInputs, addOutputs, addEqualizers, addProcessors, addEffects, addLoopbacks})
            add(table);
        // The position in both lists makes the id. OTGIN is the second source and so has
        // parameters 3 and 4, which puts MixB_GainMLCL at 0x4303. A source inserted in the middle
        // would move the ids of those after it.
        table.addMixer(4, {"IN12", "OTGIN", "FX", "PB12", "PB34", "PB56", "PB78"}, {1, 3, 5});
        return table;
    }();
    return commands;
}

} // namespace

// Vendor and product id are the same as the Q91's, so they cannot tell the two models apart.
DeviceJ35::DeviceJ35(QObject* parent) : DeviceType1({0x152A, 0x875C, "7402333622"}, commandTable(), parent) {}

void DeviceJ35::in_Expander_attributeChanged(const QString& object, const QString& attribute, const QString& value) {
    send(Expander, object, attribute, value);
}

void DeviceJ35::in_Denoise_attributeChanged(const QString& object, const QString& attribute, const QString& value) {
    send(Denoise, object, attribute, value);
}

void DeviceJ35::in_Ducking_attributeChanged(const QString& object, const QString& attribute, const QString& value) {
    send(Ducking, object, attribute, value);
}
