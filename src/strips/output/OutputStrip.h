#pragma once

#include "OutputBase.h"
#include "SourceStrip.h"

/// Every output strip of the Live and Pro pages.
using OutputStrip = SourceStrip<OutputBase>;
