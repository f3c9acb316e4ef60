#pragma once

#include "ImageButtonGroup.h"

/// A narrow ANTI over SOLO over MUTE, for one side of an unlinked mixer strip.
class PushButtonGroupS1M7 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M7(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::narrowAntiSoloMute,
                            .designSize = {80, 140},
                            .minimumSize = {4, 7},
                            .font = {.measuredButton = "MUTE"}},
                           parent) {}
};
