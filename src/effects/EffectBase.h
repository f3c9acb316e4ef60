#pragma once

#include "StripBase.h"

/// What an effect field holds.
class EffectBase : public StripBase {
    Q_OBJECT

public:
    using StripBase::StripBase;
};
