#pragma once

#include <QColor>

/// The console's palette: dark, flat and quiet, so that only state has colour.
namespace Theme {

constexpr QColor window{0x00, 0x00, 0x00};
constexpr QColor band{0x1F, 0x1F, 0x1F};
constexpr QColor strip{0x16, 0x16, 0x16};
constexpr QColor nameBar{0x2E, 0x2E, 0x2E};
constexpr QColor accent{0x43, 0xCF, 0x7C};

constexpr QColor buttonOff{0x3C, 0x3C, 0x3C};
constexpr QColor textOff{0xA1, 0xA1, 0xA1};
constexpr QColor textOn{0xE5, 0xE5, 0xE5};
/// A control's pointer or handle, and its text, while it knows no value.
constexpr QColor noValue{0x6A, 0x6A, 0x6A};

// What a button is filled with while it is on.
constexpr QColor buttonOn{0x00, 0x96, 0x41};
constexpr QColor solo{0xD9, 0xA9, 0x3D};
constexpr QColor mute{0x95, 0x28, 0x25};
constexpr QColor phantomPower{0xEA, 0x4E, 0x50};
constexpr QColor phaseInvert{0x68, 0xBC, 0xD4};
constexpr QColor autoGain{0x81, 0xAB, 0x54};
constexpr QColor ducking{0x61, 0xAD, 0xC2};

} // namespace Theme
