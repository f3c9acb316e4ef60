#pragma once

#include "ImageButtonGroup.h"

/// 48V, AUTO, EQ and DUCKING of a microphone strip. The last two also report their click kinds.
class PushButtonGroupS1M11 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M11(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::phantomAutoEqDucking,
                            .designSize = {120, 200},
                            .minimumSize = {6, 10},
                            .clickKinds = {"EQ", "DUCKING"},
                            .font = {.measuredButton = "DUCKING"}},
                           parent) {}
};
