#pragma once

#include "ImageButtonGroup.h"

/// The microphone of input 1: one of Mic1, Mic35 and MicHP is chosen.
class PushButtonGroupS1M9 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M9(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::microphone,
                            .designSize = {60, 70},
                            .minimumSize = {6, 7},
                            .mode = Mode::OneChosen,
                            .font = {.measuredButton = "MicHP"}},
                           parent) {}
};
