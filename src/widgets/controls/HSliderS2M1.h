#pragma once

#include "IntegerSlider.h"

/// The slider of the compact input strips: whole decibels, with the editor to its right.
class HSliderS2M1 : public IntegerSlider {
    Q_OBJECT
public:
    explicit HSliderS2M1(QWidget* parent = nullptr) : IntegerSlider(Qt::Horizontal, "-0", parent) {}
};
