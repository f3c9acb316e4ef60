#pragma once

#include "StripBase.h"

/// What a loopback field holds.
class LoopbackBase : public StripBase {
    Q_OBJECT

public:
    using StripBase::StripBase;
};
