#pragma once

#include "ImageButtonGroup.h"

/// INST, 48V and the five processors of a J35 input, which also report their click kinds.
class PushButtonGroupS1M13 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M13(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::inputProcessing,
                            .designSize = {80, 200},
                            .clickKinds = {"NC", "EQ", "COMP", "EXP", "DUCKING"}},
                           parent) {}
};
