#pragma once

#include "StripBase.h"

/// What the fields of the Mobile and Easy pages hold.
class OriginBase : public StripBase {
    Q_OBJECT

public:
    using StripBase::StripBase;
};
