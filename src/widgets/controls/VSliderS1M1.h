#pragma once

#include "IntegerSlider.h"

/// The fader of the mixer, loopback and origin strips: whole decibels, with the editor above it.
class VSliderS1M1 : public IntegerSlider {
    Q_OBJECT
public:
    explicit VSliderS1M1(QWidget* parent = nullptr) : IntegerSlider(Qt::Vertical, "0", parent) {}
};
