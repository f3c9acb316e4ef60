#pragma once

#include "ImageButtonGroup.h"

/// The source of a J35 input: XLR or MicHP. Any other word becomes the choice too, without a picture of its own.
class PushButtonGroupS1M14 : public ImageButtonGroup {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M14(QWidget* parent = nullptr)
        : ImageButtonGroup({.pictures = PictureSets::connector, .designSize = {100, 60}, .mode = Mode::OneChosen},
                           parent) {
        acceptAnyChoice();
    }
};
