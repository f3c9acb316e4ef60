#pragma once

#include "FieldEffectS1M1.h"
#include "FieldHeadS1M3.h"
#include "FieldInputS1M1.h"
#include "FieldLoopbackS1M1.h"
#include "FieldMixerS1M1.h"
#include "FieldOutputS1M1.h"
#include "InputS1M3.h"
#include "InputS1M7.h"
#include "InputS1M8.h"
#include "J35_PrivateWidget1.h"
#include "J35_PrivateWidget3.h"
#include "LoopbackMeters.h"
#include "LoopbackS1M2.h"
#include "MixerS1M4.h"
#include "ModePage.h"
#include "OutputS1M3.h"

#include <array>

class DeviceJ35;
struct J35Popups;

/// The J35's one working page: inputs over the effect panel, and three mixes over the loopbacks and outputs.
class J35ProPage : public ModePage {
public:
    static inline const QString model = QStringLiteral("J35");

    J35ProPage(DeviceJ35& device, J35Popups& popups);

    /// Counted from 0.
    ComboJackStrip& microphone(size_t input) { return input == 0 ? static_cast<ComboJackStrip&>(in1) : in2; }

    InputS1M7 in1;
    InputS1M8 in2;
    InputS1M3 otgIn;
    MixerS1M4 mixMicrophones;
    MixerS1M4 mixOtgIn;
    MixerS1M4 mixEffects;
    std::array<MixerS1M4, 4> mixPlayback;
    std::array<LoopbackS1M2, 3> loopbacks;
    J35_PrivateWidget3 headphones;
    OutputS1M3 otgOut;
    J35_PrivateWidget1 effects;

    LoopbackMeters loopbackMeters;

private:
    void buildForm();

    // In the order in which a workspace loads them. The mixes head the source menus of the last two.
    void initPageProfFieldInput();
    void initPageProfFieldMixer();
    void initPageProfFieldEffect();
    void initPageProfFieldLoopback();
    void initPageProfFieldOutput();

    void linkMicrophone(size_t input, J35Popups& popups);

    DeviceJ35& mDevice;
    FieldHeadS1M3* mHeadBar = new FieldHeadS1M3(this);
    FieldInputS1M1* mInputs = new FieldInputS1M1(this);
    FieldMixerS1M1* mMixer = new FieldMixerS1M1(this);
    FieldEffectS1M1* mEffects = new FieldEffectS1M1(this);
    FieldLoopbackS1M1* mLoopbacks = new FieldLoopbackS1M1(this);
    FieldOutputS1M1* mOutputs = new FieldOutputS1M1(this);
};
