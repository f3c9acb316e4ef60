#pragma once

#include "ImageButtonGroup.h"

/// A narrow MUTE, for one side of an unlinked output or loopback strip.
class PushButtonGroupS1M8 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M8(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::narrowMute,
                            .designSize = {80, 70},
                            .minimumSize = {8, 7},
                            .font = {.measuredButton = "MUTE"}},
                           parent) {}
};
