#pragma once

#include "Level.h"

/// A band that plays into the simulated interface for ever. The levels depend on the time alone.
namespace TestSignal {

enum Player { Singer, Guitar, Keyboard, Radio, Caller, Song, Drums, Bass, Strings, Percussion };

/// The singer and the guitar are at microphone level, some 35 dB below the others.
StereoLevel level(Player player, double seconds);

} // namespace TestSignal
