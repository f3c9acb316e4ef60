#pragma once

#include "SoloStrip.h"

/// What an input field holds.
class InputBase : public SoloStrip {
    Q_OBJECT

public:
    using SoloStrip::SoloStrip;
};
