/*
 * Decides which id and range each attribute of the Q91 is sent with, and announces when a command
 * makes the interface take other settings. One function for each part of the interface adds its
 * rows to a single const table, which the constructor hands to DeviceType1. The slot for the
 * Others section first brings the Easy page's preset commands into the form that the table knows,
 * then checks them against the same rows that send is asked for. The two volume curves turn fader
 * steps into dB for the table's gain rows.
 */
#include "DeviceQ91.h"

#include <algorithm>

using namespace Encoding;
using enum Command::Basis;
using enum CommandTable::Section;

namespace {

// Choices, refused beyond what the program offers.
/// The commands that always carry 1.
const Encoder one = choice(1, 1);
const Encoder onOff = choice(0, 1);
/// The fourteen functions that the settings page offers for the main button.
const Encoder buttonFunction = choice(0, 13);

// Rows under Others are the ones that in_Others_attributeChanged can reach, since that slot sends
// with this section alone. The same object and attribute filed under Head would not be found by
// it.
void addSystem(CommandTable& table) {
    table.add(System, "MainWindow",
              {
                  {"Auth", 0x1101, one, Stated},
                  {"HeartBeat", 0x1124, one, Stated},
                  {"NeedSync", 0x1126, one, Stated},
              });
    table.add(Head, "WorkspaceDownload", {{"Clicked", 0x1105, one, Stated}});
    table.add(Others, "Workspace", {{"LoadSettings", 0x1120, onOff, Stated}});
    table.add(Others, "SettingsAbout", {{"UpdateFirmware", 0x111F, one, Stated}});
    table.add(Others, "SettingsDevice",
              {
                  {"Brightness", 0x1104, brightness, Stated},
                  {"Bluetooth", 0x111A, onOff, Stated},
                  {"OtgDirection", 0x111B, onOff, Stated},
                  {"UsbCCharging", 0x111C, words({{"Charge", 1}, {"Discharge", 2}, {"Disabled", 3}}, 0), Stated},
                  {"FirmwareSelected", 0x111D, operatingMode, Stated},
                  {"AutoPoweroff", 0x111E, onOff, Stated},
                  {"RestoreDefault", 0x1121, choice(1, 2), Stated},
                  {"MainButtonSingle", 0x1122, buttonFunction, Stated},
                  {"MainButtonDouble", 0x1123, buttonFunction, Stated},
              });
}

void addPresets(CommandTable& table) {
    // All four menus lead to the same ids. ConfigMenuTyro does not send these names itself:
    // in_Others_attributeChanged builds them from its "Save" and "Load". Renaming a row here would
    // cut that link, and the one to the list in recallsSettings.
    for (const char* menu : {"ConfigMenuMble", "ConfigMenuLive", "ConfigMenuProf", "ConfigMenuTyro"}) {
        table.add(Others, menu,
                  {
                      {"Save preset1", 0x1108, trigger, Stated},
                      {"Save preset2", 0x110B, trigger, Stated},
                      {"Load preset1", 0x110E, trigger, Stated},
                      {"Load preset2", 0x1112, trigger, Stated},
                  });
    }
    for (const char* menu : {"ConfigMenuMble", "ConfigMenuLive"})
        table.add(Others, menu, {{"Chat", 0x4501, trigger, Stated}, {"Vocal", 0x4502, trigger, Stated}});
}

void addInputs(CommandTable& table) {
    const Encoder microphoneGain = whole(0, 88);
    // Holds what the five inputs have in common. The parameters are not those of the J35: GAIN is
    // 4 here and 5 there, so rows cannot be copied from one model to the other.
    const auto addInput = [&table](const char* strip, int channel, const Encoder& gain) {
        table.add(Input, strip,
                  {
                      {"GAIN", commandId(2, channel, 0x04), gain, Mirrored},
                      {"MUTE", commandId(2, channel, 0x05), flag, Mirrored},
                      {"ANTI", commandId(2, channel, 0x0A), flag, Mirrored},
                  });
    };
    addInput("Input_IN1", 1, microphoneGain);
    addInput("Input_IN2", 2, microphoneGain);
    // From here on the fader gives a step, not dB, and the row needs the curve of its own strip.
    // The channels go up by two, to 3, 5 and 7.
    addInput("Input_AUX", 3, volumeStep(DeviceQ91::VolumeToGain_AUX));
    addInput("Input_BT", 5, volumeStep(DeviceQ91::VolumeToGain_BT));
    addInput("Input_OTGIN", 7, volumeStep(DeviceQ91::VolumeToGain_OTGIN));

    // These rows join the three that addInput has made for the strip. The microphone choice exists
    // for IN1 alone, whereas on the J35 it belongs to IN2.
    table.add(Input, "Input_IN1",
              {
                  {"MIC", 0x2102, words({{"Mic1", 1}, {"Mic35", 2}, {"MicHP", 3}}), Mirrored},
                  {"48V", 0x2103, flag, Mirrored},
              });
    table.add(Input, "Input_IN2", {{"48V", 0x2203, flag, Mirrored}});
}

void addEffects(CommandTable& table) {
    // The sliders of the effect panel.
    const Encoder send = whole(-90, 12);
    table.add(Effect, "Effect_Integration",
              {
                  {"Input1Level", 0x4401, send, Stated},
                  {"Input2Level", 0x4402, send, Stated},
                  {"AuxLevel", 0x4403, send, Stated},
                  {"BluetoothLevel", 0x4404, send, Stated},
                  {"OtgLevel", 0x4405, send, Stated},
                  {"MuteFX", 0x440C, onOff, Stated},
              });

    // The Live page has one panel for what the Mobile and Easy pages have two senders for.
    // Off is 0 in the device, by the Live page's word and by the Easy and Mobile pages'. Any other word is refused.
    const Encoder noiseReductionType = words({{"Bypass", 0}, {"OFF", 0}, {"NC1", 15}, {"NC2", 30}, {"NC3", 45}});
    // Two senders share these ids, and only the basis differs between them. A new id therefore has
    // to be entered once, here, for both.
    const auto addNoiseReduction = [&](const char* sender, Command::Basis basis) {
        table.add(Effect, sender,
                  {
                      {"NoiseReduction", 0x4406, whole(1, 70), basis},
                      {"NoiseReductionType", 0x4407, noiseReductionType, basis},
                  });
    };
    // The hash comes by value, so the four common words are added to a copy of the caller's own.
    // For Effect_Reverb the result has six words, among them both "STU" and "STUDIO" for 2.
    const auto addReverb = [&](const char* sender, QHash<QString, qint32> types, Command::Basis basis) {
        types.insert({{"Bypass", 1}, {"STUDIO", 2}, {"LIVE", 3}, {"HALL", 4}});
        table.add(Effect, sender,
                  {
                      {"DryWet", 0x4408, whole(0, 100), basis},
                      {"Room", 0x4409, whole(1, 6), basis},
                      {"Decay", 0x440A, whole(0, 18), basis},
                      {"ReverbType", 0x440B, words(types), basis},
                      {"Width", 0x440F, scaled(100, 0, 1), basis},
                  });
    };
    addNoiseReduction("Effect_Integration", Stated);
    addReverb("Effect_Integration", {}, Stated);
    addNoiseReduction("Effect_NC", Mirrored);
    // "NCType", "OFF" and "STU" are the Easy page's words.
    table.add(Effect, "Effect_NC", {{"NCType", 0x4407, noiseReductionType, Mirrored}});
    addReverb("Effect_Reverb", {{"OFF", 1}, {"STU", 2}}, Mirrored);

    // The Q91 has one compressor window, at 0x4601 to 0x4608, and no rows for an expander.
    table.addDynamics(Compressor, "Compressor", 0x4601);
}

void addDucking(CommandTable& table) {
    // Eight sources allow maps from 0 to 255, as (1 << 8) - 1 is 255. The shared block ends at
    // 0x4306, just before the switch. Unlike on the J35, one switch serves both inputs, and the
    // block is filed under Others.
    constexpr int sources = 8; // AUX, BT, OTG IN and the five playbacks
    table.addDucking(Others, 0x4301, sources);
    table.add(Others, "Ducking", {{"DuckingSwitch", 0x4307, onOff, Stated}});
    // The Easy page has a ducking switch of its own, which needs a row under its own object name
    // to reach the same id.
    table.add(Others, "ConfigMenuTyro", {{"DuckingSwitch", 0x4307, onOff, Stated}});
}

void addLoopbacks(CommandTable& table) {
    for (const int left : {1, 3, 5, 7}) {
        table.add(Loopback, QString("Loopback_LB%1%2").arg(left).arg(left + 1),
                  {
                      {"AudioSource", commandId(5, left, 2), audioSource, Assumed},
                      {"GAINLeft", commandId(5, left, 6), linearGain(-90, 12), Assumed},
                      {"GAINRight", commandId(5, left + 1, 6), linearGain(-90, 12), Assumed},
                  });
    }

    // The Mobile page's recording, whose fader ends at 0 dB, and its playback, whose fader goes on to +12 dB.
    for (const auto& [strip, left, top] : {std::tuple{"Loopback_A", 1, 0}, {"Loopback_B", 3, 12}}) {
        // Loopback_A shares channels 1 and 2 with Loopback_LB12, and Loopback_B shares 3 and 4
        // with Loopback_LB34. They do not collide, because the strips above use parameters 2 and 6
        // and these use 3 and 4. MUTE has two rows, so one click mutes both sides: 0x5104, then
        // 0x5204 for Loopback_A.
        table.add(Loopback, strip,
                  {
                      {"GAINLeft", commandId(5, left, 3), whole(-90, top), Stated},
                      {"GAINRight", commandId(5, left + 1, 3), whole(-90, top), Stated},
                      {"MUTE", commandId(5, left, 4), onOff, Stated},
                      {"MUTE", commandId(5, left + 1, 4), onOff, Stated},
                  });
    }
}

void addOutputs(CommandTable& table) {
    // The source is set on the right channel, left + 1, so Output_OTGOUT has it at 0x6202. MUTE
    // repeats the ids of MUTELeft and MUTERight, so that a single button sends both.
    const auto addOutput = [&table](const char* strip, int left, const Encoder& gain) {
        table.add(Output, strip,
                  {
                      {"AudioSource", commandId(6, left + 1, 2), audioSource, Assumed},
                      {"GAINLeft", commandId(6, left, 3), gain, Assumed},
                      {"GAINRight", commandId(6, left + 1, 3), gain, Mirrored},
                      {"MUTELeft", commandId(6, left, 4), flag, Assumed},
                      {"MUTERight", commandId(6, left + 1, 4), flag, Mirrored},
                      {"MUTE", commandId(6, left, 4), flag, Assumed},
                      {"MUTE", commandId(6, left + 1, 4), flag, Mirrored},
                  });
    };
    addOutput("Output_OTGOUT", 1, volumeStep(DeviceQ91::VolumeToGain_OTGOUT));
    addOutput("Output_HP", 3, volumeStep(DeviceQ91::VolumeToGain_HP));
}

// EQ_IN1 takes parameters 1 to 5 of each band's channel and EQ_IN2 takes 6 to 10, from 0x9106 to
// 0x9A0A. They adjoin without a gap, so a sixth parameter per band would run into the next
// window's ids.
void addEqualizers(CommandTable& table) {
    table.addEqualizerBands("EQ_IN1", 0x9101);
    table.addEqualizerBands("EQ_IN2", 0x9106);
    table.addEqualizerBands("EQ_HP", 0xA101);
    // The input windows' output sliders, and the headphone window's input slider.
    const Encoder outputGain = whole(-90, 12);
    table.add(Equalizer, "EQ_IN1", {{"Switch", 0x9B0F, flag, Mirrored}, {"Gain", 0x9B12, outputGain, Mirrored}});
    table.add(Equalizer, "EQ_IN2", {{"Switch", 0x9B10, flag, Mirrored}, {"Gain", 0x9B13, outputGain, Mirrored}});
    // The two GainOutputLeft rows repeat the gain ids of Output_HP, 0x6303 and 0x6403, with the
    // same curve. Both places have to change together.
    table.add(Equalizer, "EQ_HP",
              {
                  {"Switch", 0xAB0F, flag, Mirrored},
                  {"GainInputLeft", 0xAB14, whole(-60, 0), Mirrored},
                  // This window's output gain is the headphone volume itself.
                  {"GainOutputLeft", 0x6303, volumeStep(DeviceQ91::VolumeToGain_HP), Assumed},
                  {"GainOutputLeft", 0x6403, volumeStep(DeviceQ91::VolumeToGain_HP), Mirrored},
              });
}

const CommandTable& commandTable() {
    // The lambda runs on the first call only, and later calls return the same table.
    static const CommandTable commands = [] {
        CommandTable table;
        for (const auto add :
             {addSystem, addPresets, addInputs, addEffects, addDucking, addLoopbacks, addOutputs, addEqualizers})
            add(table);
        // The letter follows the position in the bus list, not the channel: the fifth entry is
        // MixE, although its left channel is 11. The last source, PB910, has parameters 19 and 20,
        // so MixE_GainMRCR ends at 0x3C14.
        table.addMixer(3, {"IN12", "AUX", "BT", "OTGIN", "FX", "PB12", "PB34", "PB56", "PB78", "PB910"},
                       {1, 3, 5, 7, 11});
        return table;
    }();
    return commands;
}

} // namespace

DeviceQ91::DeviceQ91(QObject* parent) : DeviceType1({0x152A, 0x875C, "7402333622"}, commandTable(), parent) {}

// Three slopes that meet without a jump: 2 dB a step up to 20, 1 dB up to 61, then half a dB. Step
// 0 gives -90, 19 gives -52, 20 gives -51, 61 gives -10, 62 gives -9.5 and 99 gives 9. A negative
// step counts as 0; there is no upper limit here.
float DeviceQ91::VolumeToGain_AUX(int volume) {
    if (volume >= 62)
        return (volume - 62) * 0.5F - 9.5F;
    if (volume >= 20)
        return volume - 71;
    return 2 * std::max(volume, 0) - 90;
}

// Two slopes, 1 dB a step and then half a dB. Step 0 gives -89, 79 gives -10, 80 gives -9.5 and 99
// gives 0. A negative step counts as 0, and the top is not limited.
float DeviceQ91::VolumeToGain_BT(int volume) {
    if (volume >= 80)
        return (volume - 80) * 0.5F - 9.5F;
    return std::max(volume, 0) - 89;
}

void DeviceQ91::in_Others_attributeChanged(const QString& object, const QString& attribute, const QString& value) {
    // The Easy page names the preset in the value: ("Save", "User1") is what the other menus call "Save preset1".
    const bool namesPreset =
        object == "ConfigMenuTyro" && (attribute == "Save" || attribute == "Load") && value.startsWith("User");
    // mid(4) drops "User", so ("Load", "User2") becomes "Load preset2". A number without a row,
    // such as "User3", makes a name that the table does not have. The value itself goes on
    // unchanged.
    const QString command = namesPreset ? attribute + " preset" + value.mid(4) : attribute;
    // Told before the command leaves, so that every report that answers it arrives after.
    if (recallsSettings(object, command, value))
        emit settingsRecalled();
    send(Others, object, command, value);
}

/// A preset's load and a restore of the factory settings, in whichever form, as far as one of them goes out.
bool DeviceQ91::recallsSettings(const QString& object, const QString& attribute, const QString& value) const {
    // The names are compared after the rewriting above, so the Easy page's "Load" is recognised
    // too. Saving a preset is left out, since it changes nothing that plays.
    static const QStringList recalls{"Load preset1", "Load preset2", "RestoreDefault"};
    if (!recalls.contains(attribute))
        return false;
    // Looks up the same key that send is given afterwards. An object without such a row yields an
    // empty span, for which any_of is false, and no signal is emitted.
    const std::span<const Command> rows = commands().find(Others, object, attribute);
    return std::any_of(rows.begin(), rows.end(), [&value](const Command& row) {
        // A value that cannot be read, or that lies outside the row's range, does not count as a
        // recall. RestoreDefault has the range 1 to 2, so a 3 announces nothing.
        const std::optional<qint32> number = row.encode.read(value);
        return number && row.encode.range.contains(*number);
    });
}
