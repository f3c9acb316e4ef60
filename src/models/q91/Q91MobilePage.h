/*
 * Declares a page that holds its strips as members and its fields as Qt children. The constructor
 * does the set-up through the private methods, which get the device as a parameter; the page has
 * no member for it.
 */
#pragma once

#include "EffectS1M3.h"
#include "EffectS1M4.h"
#include "EffectS1M5.h"
#include "FieldEffectS1M1.h"
#include "FieldHeadS1M1.h"
#include "FieldOriginS1M2.h"
#include "ModePage.h"
#include "OriginS1M10.h"
#include "OriginS1M11.h"
#include "OriginS1M12.h"
#include "OriginS1M13.h"
#include "Q91_PrivateWidget2.h"

class DeviceQ91;
struct Q91Popups;

/// The page of the Mobile mode: inputs, effects and outputs, without a mixer.
class Q91MobilePage : public ModePage {
    Q_OBJECT
public:
    Q91MobilePage(DeviceQ91& device, Q91Popups& popups);

    OriginS1M10 in1;
    OriginS1M11 in2;
    OriginS1M12 aux;
    OriginS1M12 bluetooth;
    OriginS1M12 otgIn;
    // Shares the class of the line inputs, but its changes go to the device's loopback field, as
    // do those of the recording below.
    OriginS1M12 playback;
    EffectS1M3 noiseReduction;
    EffectS1M5 compressor;
    EffectS1M4 reverb;
    OriginS1M13 headphones;
    OriginS1M13 otgOut;
    OriginS1M13 recording;

private:
    void buildForm();
    void initFieldInput(DeviceQ91& device);
    void initFieldEffect(DeviceQ91& device);
    void initFieldOutput(DeviceQ91& device);

    FieldHeadS1M1* mHeadBar = new FieldHeadS1M1(this);
    FieldOriginS1M2* mInputs = new FieldOriginS1M2(this);
    FieldEffectS1M1* mEffects = new FieldEffectS1M1(this);
    FieldOriginS1M2* mOutputs = new FieldOriginS1M2(this);
    Q91_PrivateWidget2* mMenu = new Q91_PrivateWidget2(this);
};
