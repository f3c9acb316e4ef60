#pragma once

#include "OriginBase.h"
#include "StereoStrip.h"

/// Every stereo strip of the Mobile and Easy pages.
using OriginStereoStrip = StereoStrip<OriginBase>;
