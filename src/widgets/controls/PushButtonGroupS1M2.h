#pragma once

#include "ImageButtonGroup.h"

/// SOLO over MUTE, on the Live page's input and mixer strips.
class PushButtonGroupS1M2 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M2(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::soloMute,
                            .designSize = {120, 100},
                            .minimumSize = {6, 5},
                            .font = {.measuredButton = "MUTE"}},
                           parent) {}
};
