#pragma once

#include "StripBase.h"

/// What an output field holds.
class OutputBase : public StripBase {
    Q_OBJECT

public:
    using StripBase::StripBase;
};
