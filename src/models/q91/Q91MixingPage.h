/*
 * Builds the input, mixer, loopback and output fields of a page from strip classes chosen at
 * compile time, and wires them to the device's slots. The constructor sets up only the head bar
 * and the channels. The derived constructor then calls the three init methods, the mixer's before
 * that of the loopbacks and outputs. What differs from page to page comes in as arguments: the
 * number of mixes, an effect return or null, and further groups of sources.
 */
#pragma once

#include "DeviceQ91.h"
#include "FieldHeadS1M1.h"
#include "FieldInputS1M1.h"
#include "FieldLoopbackS1M1.h"
#include "FieldMixerS1M1.h"
#include "FieldOutputS1M1.h"
#include "LoopbackMeters.h"
#include "MixerStrip.h"
#include "ModePage.h"
#include "Q91Channels.h"

#include <array>

/// What the Live and Pro pages share: the same inputs, mixer, loopbacks and outputs, in the strip classes that
/// `Kinds` names.
template <typename Kinds>
class Q91MixingPage : public ModePage {
public:
    // Used for the mixes' channel lists and for the source menus. The titles of the playback rows
    // in initFieldMixer repeat these texts by hand, so a change here needs the same change there.
    static inline const QStringList playbackNames{"Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8",
                                                  "Playback 9/10"};

    typename Kinds::Input1 in1;
    typename Kinds::Input2 in2;
    typename Kinds::LineInput aux;
    typename Kinds::LineInput bluetooth;
    typename Kinds::LineInput otgIn;
    typename Kinds::MicrophoneMixer mixMicrophones;
    typename Kinds::Mixer mixAux;
    typename Kinds::Mixer mixBluetooth;
    typename Kinds::Mixer mixOtgIn;
    // Index n stands for the channels 2n+1 and 2n+2: index 2 is Playback 5/6. The loopbacks below
    // count in the same way.
    std::array<typename Kinds::Mixer, 5> mixPlayback;
    std::array<typename Kinds::Loopback, 4> loopbacks;
    typename Kinds::Headphones headphones;
    typename Kinds::OtgOutput otgOut;

    // Declared after the loopbacks, and so destroyed before the strips that it watches.
    LoopbackMeters loopbackMeters;

protected:
    Q91MixingPage(DeviceQ91& device, const QString& name) : ModePage(Q91Channels::model, name, {}), mDevice(device) {
        setUpHead(*mHeadBar);
        // Runs before a derived page's own members exist, so the set-up can reach only what this
        // class and its bases declare.
        Q91Channels::setUp(*this);
    }

    void initFieldInput() {
        // One handler serves the field's own attributes and those of the strips in it.
        const TripleHandler inputSlot = slotOf(mDevice, &DeviceQ91::in_fieldInput_attributeChanged);
        listen(*mInputs, inputSlot);
        fillField(*mInputs, "FieldInput", inputSlot,
                  {{&in1, "Input_IN1", "IN 1"},
                   {&in2, "Input_IN2", "IN 2"},
                   {&aux, "Input_AUX", "AUX"},
                   {&bluetooth, "Input_BT", "BT"},
                   {&otgIn, "Input_OTGIN", "OTG IN"}});
    }

    /// A page with effects has their return between the inputs and the playback.
    void initFieldMixer(int mixCount, MixerStrip* effectReturn) {
        Rows<FieldMixerS1M1> rows{{&mixMicrophones, "Mixer_IN12", "IN"},
                                  {&mixAux, "Mixer_AUX", "AUX"},
                                  {&mixBluetooth, "Mixer_BT", "BT"},
                                  {&mixOtgIn, "Mixer_OTGIN", "OTG IN"},
                                  {effectReturn, "Mixer_FX", "FX"},
                                  {&mixPlayback[0], "Mixer_PB12", "Playback 1/2"},
                                  {&mixPlayback[1], "Mixer_PB34", "Playback 3/4"},
                                  {&mixPlayback[2], "Mixer_PB56", "Playback 5/6"},
                                  {&mixPlayback[3], "Mixer_PB78", "Playback 7/8"},
                                  {&mixPlayback[4], "Mixer_PB910", "Playback 9/10"}};
        // A null effectReturn makes a row without a strip, which has to go before the loop below
        // dereferences it. Nine of the ten rows are then left.
        std::erase_if(rows, [](const auto& row) { return !row.strip; });
        for (const auto& row : rows)
            static_cast<MixerStrip*>(row.strip)->setChannelNameEditable(false);

        // Only the first mixCount entries are used, so their order matters: 3 gives the mixes A, B
        // and C, and 5 gives them all. A count above 5 would run past the list.
        const QList<Mix> mixes{
            {'A', {0x43, 0xCF, 0x7C}, QStringList{"IN", "AUX", "BT", "OTG IN", "FX"} + playbackNames},
            {'B', {0x00, 0xAA, 0xFF}, QStringList{"IN", "AUX", "BT", "FX"} + playbackNames},
            {'C', {0xFF, 0xEB, 0x3B}, {"IN", "AUX", "BT"}},
            {'D', {0xFF, 0x4C, 0x00}, {}},
            {'E', {0xC2, 0x67, 0xE6}, {}}};
        fillMixer(*mMixer, slotOf(mDevice, &DeviceQ91::in_fieldMixer_attributeChanged), mixes.first(mixCount), rows);
    }

    /// After the mixer, whose mixes head the source menus.
    void initFieldsLoopbackAndOutput(const SourceGroups& furtherSources) {
        fillField(*mLoopbacks, "FieldLoopback", slotOf(mDevice, &DeviceQ91::in_fieldLoopback_attributeChanged),
                  {{&loopbacks[0], "Loopback_LB12", "Loopback 1/2"},
                   {&loopbacks[1], "Loopback_LB34", "Loopback 3/4"},
                   {&loopbacks[2], "Loopback_LB56", "Loopback 5/6"},
                   {&loopbacks[3], "Loopback_LB78", "Loopback 7/8"}});
        fillField(*mOutputs, "FieldOutput", slotOf(mDevice, &DeviceQ91::in_fieldOutput_attributeChanged),
                  {{&headphones, "Output_HP", "HP"}, {&otgOut, "Output_OTGOUT", "OTG OUT"}});

        // With the Live page's further group, the menus offer Input, Playback and Effect besides
        // the mixes. An empty list leaves Input and Playback.
        const SourceGroups sources =
            SourceGroups{{"Input", {"IN 1", "IN 2", "IN 1+2", "AUX", "BT", "OTG IN"}}, {"Playback", playbackNames}} +
            furtherSources;
        for (LoopbackStrip& loopback : loopbacks) {
            setUpLoopback(loopback);
            offerSources(loopback, *mMixer, sources);
            loopbackMeters.watch(loopback);
        }
        offerSources(headphones, *mMixer, sources);
        offerSources(otgOut, *mMixer, sources);
    }

    DeviceQ91& mDevice;
    // Each field has the page as its Qt parent, which deletes it. The strips are members,
    // destroyed before the base class deletes its children, so a strip that sits in a field has
    // left it by then.
    FieldHeadS1M1* mHeadBar = new FieldHeadS1M1(this);
    FieldInputS1M1* mInputs = new FieldInputS1M1(this);
    FieldMixerS1M1* mMixer = new FieldMixerS1M1(this);
    FieldLoopbackS1M1* mLoopbacks = new FieldLoopbackS1M1(this);
    FieldOutputS1M1* mOutputs = new FieldOutputS1M1(this);
};
