/*
 * Fills an input, an effect and an output field with strips, and passes what the strips announce
 * to the device's slots. Two strips, the playback and the recording, have handlers of their own
 * that turn their changes into changes of the device's loopback channels. The constructor links
 * the ducking, equaliser and compressor pop-ups once the fields are filled.
 */
#include "Q91MobilePage.h"

#include "DeviceQ91.h"
#include "Q91Channels.h"
#include "Q91Popups.h"

#include <QSplitter>

namespace {

constexpr int baseWidth = 720;
constexpr float otgInDefault = -6;

FieldOriginS1M2::LanguageTable titled(const QString& english, const QString& chinese) {
    return {{"English", {{"FieldTitle", english}}}, {"Chinese", {{"FieldTitle", chinese}}}};
}

/// To the device, the playback is its second pair of loopback channels. The strip has one gain for both.
TripleHandler playbackSlot(DeviceQ91& device) {
    // The handler holds the device by reference, so the device has to outlive it. The strip's own
    // name is ignored, as the device knows the channel under another one.
    return [&device](const QString&, const QString& attribute, const QString& value) {
        // One gain becomes two calls: a value of -6 goes out as GAINLeft -6 and GAINRight -6. A
        // mute goes out once, and other attributes are dropped.
        if (attribute.startsWith(u"GAIN")) {
            device.in_fieldLoopback_attributeChanged("Loopback_B", "GAINLeft", value);
            device.in_fieldLoopback_attributeChanged("Loopback_B", "GAINRight", value);
        } else if (attribute == u"MUTE") {
            device.in_fieldLoopback_attributeChanged("Loopback_B", attribute, value);
        }
    };
}

/// And the recording is the first pair.
TripleHandler recordingSlot(DeviceQ91& device) {
    return [&device](const QString&, const QString& attribute, const QString& value) {
        // The attribute keeps its name here, so GAINLeft reaches the left side alone and is not
        // copied to the right.
        if (attribute.startsWith(u"GAIN") || attribute == u"MUTE")
            device.in_fieldLoopback_attributeChanged("Loopback_A", attribute, value);
    };
}

} // namespace

Q91MobilePage::Q91MobilePage(DeviceQ91& device, Q91Popups& popups)
    : ModePage(Q91Channels::model, "Mble", {baseWidth, baseWidth}) {
    buildForm();
    addWorkspaceObserver(&popups.ducking);
    setUpHead(*mHeadBar);
    Q91Channels::setUp(*this);
    initFieldInput(device);
    initFieldEffect(device);
    initFieldOutput(device);
    setUpMenu(*mMenu, slotOf(device, &DeviceQ91::in_Others_attributeChanged));

    // The class has to be written out: in1 and in2 are of different classes, from which the
    // template could not deduce one Microphone.
    popups.linkDucking<MobileMicrophoneStrip>(in1, in2);
    popups.linkEqualizers<MobileMicrophoneStrip>(in1, in2);
    // This is the page's own strip, which drives the pop-up of the same name.
    popups.linkCompressor(compressor);
    // A start sends the pop-ups' values, as it sends the strips' values.
    addPopups({&popups.equalizerIn1, &popups.equalizerIn2, &popups.compressor});
}

void Q91MobilePage::buildForm() {
    // Built from the inside out: effects and outputs share a splitter, the menu goes beside it,
    // and the inputs join the two in a column.
    QSplitter* effectsAndOutputs = splitter("SplitterE_O", mEffects, mOutputs);
    QWidget* lower = besideMenu("FrameEO", effectsAndOutputs, mMenu);
    setContent(mHeadBar, column("FrameBody", mInputs, lower, Qt::LeftEdge | Qt::RightEdge));
    rememberSplitter(effectsAndOutputs, {800, 680});
}

void Q91MobilePage::initFieldInput(DeviceQ91& device) {
    otgIn.setGainDefault(otgInDefault);
    setUpSteppedGain(playback, {12, 12, -90, -90, -6});

    const TripleHandler inputSlot = slotOf(device, &DeviceQ91::in_fieldInput_attributeChanged);
    mInputs->registerLanguage(titled("Input", "输入"));
    listen(*mInputs, inputSlot);
    // The playback alone brings a handler, because its changes belong to the loopback field. The
    // five others go through inputSlot.
    fillField(*mInputs, "FieldInput", inputSlot,
              {{&in1, "Input_IN1", "IN 1"},
               {&in2, "Input_IN2", "IN 2"},
               {&aux, "Input_AUX", "AUX"},
               {&bluetooth, "Input_BT", "BT"},
               {&otgIn, "Input_OTGIN", "OTG IN"},
               {&playback, "Input_PB12", "Playback 1/2", playbackSlot(device)}});
}

void Q91MobilePage::initFieldEffect(DeviceQ91& device) {
    fillField(*mEffects, "FieldEffect", slotOf(device, &DeviceQ91::in_fieldEffect_attributeChanged),
              {{&noiseReduction, "Effect_NC", "NC"},
               {&compressor, "Effect_Compressor", "Compressor"},
               {&reverb, "Effect_Reverb", "Reverb"}});
}

void Q91MobilePage::initFieldOutput(DeviceQ91& device) {
    setUpSteppedGain(recording, {0, 0, -90, -90, 0});
    mOutputs->registerLanguage(titled("Output", "输出"));
    fillField(*mOutputs, "FieldOutput", slotOf(device, &DeviceQ91::in_fieldOutput_attributeChanged),
              {{&headphones, "Output_HP", "HP OUT"},
               {&otgOut, "Output_OTGOUT", "OTG OUT"},
               {&recording, "Output_LB12", "Recording", recordingSlot(device)}});
}
