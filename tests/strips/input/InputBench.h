#pragma once

#include "Dial.h"
#include "LineStrip.h"
#include "MicrophoneStrip.h"
#include "SoloRig.h"

/// One input strip on show, named "Input" and set up as its page does.
class InputBench : public SoloRig {
public:
    /// The member is the last digit of the strip's class name. A line strip gets the scale of AUX.
    explicit InputBench(int member);

    InputStrip& input() const { return dynamic_cast<InputStrip&>(strip()); }
    MicrophoneStrip& microphone() const { return dynamic_cast<MicrophoneStrip&>(strip()); }
    LineStrip& line() const { return dynamic_cast<LineStrip&>(strip()); }
    Dial* dial() const { return child<Dial>("widgetDial"); }
};
