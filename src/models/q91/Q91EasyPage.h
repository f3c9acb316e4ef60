#pragma once

#include "FieldHeadS1M2.h"
#include "FieldOriginS1M1.h"
#include "OriginS1M1.h"
#include "OriginS1M2.h"
#include "OriginS1M3.h"
#include "OriginS1M4.h"
#include "OriginS1M6.h"
#include "OriginS1M7.h"
#include "OriginS1M8.h"
#include "OriginS1M9.h"
#include "StripPage.h"

class DeviceQ91;

/// The simple page of the Live-streaming mode. It has one workspace and no mixer: mix A is the recording, mix B the
/// headphones and mix C the OTG output.
class Q91EasyPage : public StripPage {
    Q_OBJECT
public:
    explicit Q91EasyPage(DeviceQ91& device);

    /// Sends the fixed routing and opens the workspace. The window keeps the size of the page shown before, and at a
    /// start takes the one that the scale gives.
    void activate(QMainWindow& window) override;

    OriginS1M1 in1;
    OriginS1M2 in2;
    OriginS1M9 aux;
    OriginS1M9 bluetooth;
    OriginS1M9 otgIn;
    OriginS1M8 playback12;
    OriginS1M8 playback34;
    OriginS1M3 menu;
    OriginS1M4 effects;
    OriginS1M7 recording;
    OriginS1M6 headphones;
    OriginS1M6 otgOut;

private:
    /// That its workspace could not be opened, which a spare one stands in for.
    void tellNotOpened(bool runOnly);
    void buildForm();
    void initFieldTop();
    void initFieldBottom();
    void sendRouting();

    DeviceQ91& mDevice;
    FieldHeadS1M2* mHeadBar = new FieldHeadS1M2(this);
    FieldOriginS1M1* mTop = new FieldOriginS1M1(this);
    FieldOriginS1M1* mBottom = new FieldOriginS1M1(this);
};
