#pragma once

#include "InputS1M4.h"
#include "InputS1M5.h"
#include "InputS1M6.h"
#include "LoopbackS1M2.h"
#include "MixerS1M4.h"
#include "OutputS1M3.h"
#include "OutputS1M4.h"
#include "Q91MixingPage.h"
#include "Q91_PrivateWidget5.h"

struct Q91Popups;

struct Q91ProStrips {
    using Input1 = InputS1M4;
    using Input2 = InputS1M5;
    using LineInput = InputS1M6;
    using MicrophoneMixer = MixerS1M4;
    using Mixer = MixerS1M4;
    using Loopback = LoopbackS1M2;
    using Headphones = OutputS1M4;
    using OtgOutput = OutputS1M3;
};

/// The page of the Pro audio mode: three mixes with pans and phase, and an equaliser for the headphones.
class Q91ProPage : public Q91MixingPage<Q91ProStrips> {
public:
    Q91ProPage(DeviceQ91& device, Q91Popups& popups);

    void activate(QMainWindow& window) override;

private:
    void buildForm();

    Q91_PrivateWidget5* mMenu = new Q91_PrivateWidget5(this);
};
