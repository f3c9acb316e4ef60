/*
 * Picks the strip classes for the shared mixing page and adds to it an effect panel, the panel's
 * mixer strip and a menu.
 */
#pragma once

#include "FieldEffectS1M1.h"
#include "InputS1M1.h"
#include "InputS1M2.h"
#include "InputS1M3.h"
#include "LoopbackS1M1.h"
#include "MixerS1M2.h"
#include "MixerS1M3.h"
#include "OutputS1M1.h"
#include "Q91MixingPage.h"
#include "Q91_PrivateWidget2.h"
#include "Q91_PrivateWidget3.h"

struct Q91Popups;

struct Q91LiveStrips {
    using Input1 = InputS1M1;
    using Input2 = InputS1M2;
    using LineInput = InputS1M3;
    using MicrophoneMixer = MixerS1M3;
    using Mixer = MixerS1M2;
    using Loopback = LoopbackS1M1;
    using Headphones = OutputS1M1;
    using OtgOutput = OutputS1M1;
};

/// The full page of the Live-streaming mode: five mixes, and the effect panel.
class Q91LivePage : public Q91MixingPage<Q91LiveStrips> {
public:
    Q91LivePage(DeviceQ91& device, Q91Popups& popups);

    // Its address goes to the base's initFieldMixer, and a null there would drop the FX row. That
    // call belongs in this class's constructor body, as the strip does not exist yet while the
    // base constructor runs.
    MixerS1M2 mixEffects;
    Q91_PrivateWidget3 effects;

private:
    void buildForm();
    void initFieldEffect();
    void linkBalance(InputStrip& input, MixTerms::Channel channel);

    FieldEffectS1M1* mEffects = new FieldEffectS1M1(this);
    Q91_PrivateWidget2* mMenu = new Q91_PrivateWidget2(this);
};
