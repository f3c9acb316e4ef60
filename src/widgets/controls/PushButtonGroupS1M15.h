#pragma once

#include "ImageButtonGroup.h"

/// ANTI and AUTO over SOLO and MUTE, at the foot of a J35 input strip.
class PushButtonGroupS1M15 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M15(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::antiAutoSoloMute, .designSize = {100, 88}}, parent) {}
};
