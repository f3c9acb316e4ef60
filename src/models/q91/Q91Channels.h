#pragma once

#include "StripSetUp.h"

/// The ranges and defaults of the channels that every page of the Q91 has.
namespace Q91Channels {

inline const QString model = QStringLiteral("Q91");

/// The pages call their strips by the same names.
template <typename AnyPage>
void setUp(AnyPage& page) {
    setUpMicrophone(page.in1, 1);
    setUpMicrophone(page.in2, 2);
    setUpSteppedGain(page.aux, {9, -10, -52, -90, 0});
    setUpSteppedGain(page.bluetooth, {0, -10, -89, -89, -6});
    setUpSteppedGain(page.otgIn, {0, -10, -89, -89, 0});
    setUpSteppedGain(page.headphones, {9, -10, -52, -90, -50});
    setUpSteppedGain(page.otgOut, {0, -10, -89, -89, 0});
}

} // namespace Q91Channels
