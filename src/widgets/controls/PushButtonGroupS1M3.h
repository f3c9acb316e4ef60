#pragma once

#include "ImageButtonGroup.h"

/// Phase invert (ANTI) over SOLO over MUTE, on the Pro page's input and mixer strips.
class PushButtonGroupS1M3 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M3(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::antiSoloMute,
                            .designSize = {120, 140},
                            .minimumSize = {6, 7},
                            .font = {.measuredButton = "MUTE"}},
                           parent) {}
};
