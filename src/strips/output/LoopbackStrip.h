#pragma once

#include "LoopbackBase.h"
#include "SourceStrip.h"

/// Every loopback strip of the Live and Pro pages.
using LoopbackStrip = SourceStrip<LoopbackBase>;
