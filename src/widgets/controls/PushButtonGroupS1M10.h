#pragma once

#include "ImageButtonGroup.h"

/// EQ alone, which also reports its click kinds, on the headphone strip.
class PushButtonGroupS1M10 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M10(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::equalizer,
                            .designSize = {120, 50},
                            .minimumSize = {12, 5},
                            .clickKinds = {"EQ"},
                            .font = {.measuredButton = "EQ"}},
                           parent) {}
};
