/*
 * Fixes the pictures, sizes and font of an ImageButtonGroup and adds no behaviour.
 */
#pragma once

#include "ImageButtonGroup.h"

/// MUTE alone, on output, loopback and origin strips.
class PushButtonGroupS1M4 : public ImageButtonGroup {
    Q_OBJECT

public:
    // Both sizes keep the ratio 12 to 7; the minimum is a tenth of the design size.
    explicit PushButtonGroupS1M4(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::mute,
                            .designSize = {120, 70},
                            .minimumSize = {12, 7},
                            .font = {.measuredButton = "MUTE"}},
                           parent) {}
};
