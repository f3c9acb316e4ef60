#pragma once

#include "MonoMeter.h"

/// The horizontal mono meter of the compact strips, with its scale underneath.
class VolumeMeterS2M1 : public MonoMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS2M1(QWidget* parent = nullptr)
        : MonoMeter({.widths = {8, 32, 12, 48}, .heights = {12, 1, 2, 1, 83, 1}, .horizontal = true}, parent) {}
};
