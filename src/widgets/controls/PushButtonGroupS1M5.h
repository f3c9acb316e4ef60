/*
 * Hands an ImageButtonGroup its fixed settings and leaves the behaviour to it.
 */
#pragma once

#include "ImageButtonGroup.h"

/// 48V over AUTO.
class PushButtonGroupS1M5 : public ImageButtonGroup {
    Q_OBJECT

public:
    // The font entry gives DUCKING as its text, a longer word than the measured button's name.
    explicit PushButtonGroupS1M5(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::phantomAuto,
                            .designSize = {120, 100},
                            .minimumSize = {6, 5},
                            .font = {.measuredButton = "AUTO", .text = "DUCKING"}},
                           parent) {}
};
