/*
 * Builds the J35's main page: it arranges the fields, fills them with strips for inputs, mixer,
 * effects, loopbacks and outputs, and ties strips to their pop-ups. Each field's strips report
 * changes to a slot of the device. The processor buttons go another way: a press changes the
 * pop-up, and the attribute that the pop-up announces sets the button. buildForm comes first and
 * the links last, when the strips have been set up. The pop-ups belong to the caller and are held
 * by reference, so they have to outlive the links.
 */
#include "J35ProPage.h"

#include "DeviceJ35.h"
#include "HeadphoneLink.h"
#include "J35Popups.h"
#include "StripSetUp.h"

#include <QSplitter>

namespace {

/// The J35 sets its levels in whole decibels, from -99 up to 0.
constexpr SteppedGain wholeDecibels(float initial) {
    return {0, 0, -99, -99, initial};
}

// Shared by the headphone strip and its pop-up's output slider, which show the same level, so both
// ranges change together here. Unlike the OTG strips, which start at 0, the headphones start at
// -30.
constexpr SteppedGain headphoneGain = wholeDecibels(-30);

/// A little under the panel's own, so that the default splitter leaves its return fader in view.
constexpr int effectPanelWidth = 350;

const QStringList playbackNames{"Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"};
// Copies playbackNames and therefore has to stand below it: objects at this level are built from
// top to bottom.
const SourceGroups sources{
    {"Input", {"IN 1", "IN 2", "IN 1+2", "OTG IN"}}, {"Playback", playbackNames}, {"Effect", {"FX"}}};

} // namespace

J35ProPage::J35ProPage(DeviceJ35& device, J35Popups& popups)
    : ModePage(model, "Prof", {.minimum = 1110}), mDevice(device) {
    buildForm();
    setUpHead(*mHeadBar);
    initPageProfFieldInput();
    initPageProfFieldMixer();
    initPageProfFieldEffect();
    initPageProfFieldLoopback();
    initPageProfFieldOutput();

    linkMicrophone(0, popups);
    linkMicrophone(1, popups);
    // A slider with another range would send a level that the fader cannot show, or show one that it was not given.
    popups.equalizerHeadphones.setOutputRange(headphoneGain.top, headphoneGain.upper, headphoneGain.lower,
                                              headphoneGain.bottom);
    linkHeadphones(*this, headphones, popups.equalizerHeadphones);

    // A start sends the pop-ups' values, as it sends the strips' values.
    addPopups({&popups.equalizers[0], &popups.equalizers[1], &popups.equalizerHeadphones, &popups.noiseReductions[0],
               &popups.noiseReductions[1], &popups.compressors[0], &popups.compressors[1], &popups.expanders[0],
               &popups.expanders[1], &popups.ducking});
}

void J35ProPage::buildForm() {
    // Built from the inside out: the lower splitter goes into the right column, and that into the
    // body.
    QSplitter* lower = splitter("SplitterL_O", mLoopbacks, mOutputs);
    QWidget* left = column("FrameIE", mInputs, mEffects, Qt::LeftEdge);
    QWidget* right = column("FrameMLO", mMixer, besideMenu("FrameLO", lower, nullptr), Qt::RightEdge);
    QSplitter* body = splitter("SplitterIE_MLO", left, right);
    setContent(mHeadBar, body);
    rememberSplitter(body, {405, 800});
    rememberSplitter(lower, {300, 200});
}

void J35ProPage::initPageProfFieldInput() {
    setUpMicrophone(in1, 1);
    setUpMicrophone(in2, 2);
    setUpSteppedGain(otgIn, wholeDecibels(0));

    const TripleHandler inputSlot = slotOf(mDevice, &DeviceJ35::in_fieldInput_attributeChanged);
    // The field itself and its strips report to the same slot.
    listen(*mInputs, inputSlot);
    fillField(*mInputs, "FieldInput", inputSlot,
              {{&in1, "Input_IN1", "IN 1"}, {&in2, "Input_IN2", "IN 2"}, {&otgIn, "Input_OTGIN", "OTG IN"}});
}

void J35ProPage::initPageProfFieldMixer() {
    const Rows<FieldMixerS1M1> rows{{&mixMicrophones, "Mixer_IN12", "IN"},
                                    {&mixOtgIn, "Mixer_OTGIN", "OTG IN"},
                                    {&mixEffects, "Mixer_FX", "FX"},
                                    {&mixPlayback[0], "Mixer_PB12", "Playback 1/2"},
                                    {&mixPlayback[1], "Mixer_PB34", "Playback 3/4"},
                                    {&mixPlayback[2], "Mixer_PB56", "Playback 5/6"},
                                    {&mixPlayback[3], "Mixer_PB78", "Playback 7/8"}};
    // Names stay fixed because the mixes below list their rows by these texts, and routeMixes
    // reads them once for the loopback meters.
    for (const auto& row : rows)
        static_cast<MixerStrip*>(row.strip)->setChannelNameEditable(false);
    mixMicrophones.setLinkDefaultState(false);

    // Mix A takes all seven rows, B the microphones and the four playback pairs, C the microphones
    // alone. The texts have to match the rows' names.
    fillMixer(*mMixer, slotOf(mDevice, &DeviceJ35::in_fieldMixer_attributeChanged),
              {{'A', {0x43, 0xCF, 0x7C}, QStringList{"IN", "OTG IN", "FX"} + playbackNames},
               {'B', {0x00, 0xAA, 0xFF}, QStringList{"IN"} + playbackNames},
               {'C', {0xFF, 0xEB, 0x3B}, {"IN"}}},
              rows);
}

void J35ProPage::initPageProfFieldEffect() {
    effects.setMinimumWidth(effectPanelWidth);
    fillField(*mEffects, "FieldEffect", slotOf(mDevice, &DeviceJ35::in_fieldEffect_attributeChanged),
              {{&effects, "Effect_Integration", "Effect_Integration"}});
}

void J35ProPage::initPageProfFieldLoopback() {
    fillField(*mLoopbacks, "FieldLoopback", slotOf(mDevice, &DeviceJ35::in_fieldLoopback_attributeChanged),
              {{&loopbacks[0], "Loopback_LB12", "Loopback 1/2"},
               {&loopbacks[1], "Loopback_LB34", "Loopback 3/4"},
               {&loopbacks[2], "Loopback_LB56", "Loopback 5/6"}});
    for (LoopbackStrip& loopback : loopbacks) {
        setUpLoopback(loopback);
        offerSources(loopback, *mMixer, sources);
        // Enlists the strip with the meters that routeMixes feeds, source by source.
        loopbackMeters.watch(loopback);
    }
}

void J35ProPage::initPageProfFieldOutput() {
    setUpSteppedGain(headphones, headphoneGain);
    setUpSteppedGain(otgOut, wholeDecibels(0));
    fillField(*mOutputs, "FieldOutput", slotOf(mDevice, &DeviceJ35::in_fieldOutput_attributeChanged),
              {{&headphones, "Output_HP", "HP"}, {&otgOut, "Output_OTGOUT", "OTG OUT"}});
    offerSources(headphones, *mMixer, sources);
    offerSources(otgOut, *mMixer, sources);
}

/// A button drives its pop-up, which alone stores and sends. What the pop-up announces lights the button silently.
void J35ProPage::linkMicrophone(size_t input, J35Popups& popups) {
    ComboJackStrip& strip = microphone(input);
    linkSwitch(strip, "NC", &ComboJackStrip::setValueNC, popups.noiseReductions[input]);
    linkSwitch(strip, "EQ", &ComboJackStrip::setValueEQ, popups.equalizers[input]);
    linkSwitch(strip, "COMP", &ComboJackStrip::setValueCOMP, popups.compressors[input]);
    linkSwitch(strip, "EXP", &ComboJackStrip::setValueEXP, popups.expanders[input]);

    // One pop-up holds the switches of both inputs, so the handler has to say which is meant. It
    // copies the input's number, while popups is held by reference.
    linkButton(strip, "DUCKING", popups.ducking, [&popups, input](bool on) { popups.switchDucking(input, on, true); });
    // The attribute counts inputs from 1, switchDucking from 0: input 0 listens to
    // DuckingSwitchIN1.
    onAttribute(popups.ducking, "DuckingSwitchIN" + QString::number(input + 1), strip,
                [&strip](const QString& value) { strip.setValueDucking(switchReading(value)); });
}
