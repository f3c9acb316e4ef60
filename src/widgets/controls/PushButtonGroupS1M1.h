#pragma once

#include "ImageButtonGroup.h"

/// 48V over AUTO over DUCKING, which also reports its click kinds.
class PushButtonGroupS1M1 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M1(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::phantomAutoDucking,
                            .designSize = {120, 140},
                            .minimumSize = {6, 7},
                            .clickKinds = {"DUCKING"},
                            .font = {.measuredButton = "DUCKING"}},
                           parent) {}
};
