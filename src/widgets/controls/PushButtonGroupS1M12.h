#pragma once

#include "ImageButtonGroup.h"

/// 48V, AUTO and EQ of the Pro page's microphone strips. EQ also reports its click kinds.
class PushButtonGroupS1M12 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M12(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::phantomAutoEq,
                            .designSize = {120, 160},
                            .minimumSize = {6, 8},
                            .clickKinds = {"EQ"},
                            .font = {.measuredButton = "AUTO", .text = "DUCKING"}},
                           parent) {}
};
