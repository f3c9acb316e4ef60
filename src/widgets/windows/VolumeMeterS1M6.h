#pragma once

#include "MonoMeter.h"

/// The mono meter with its scale on the left and a rounder bar.
class VolumeMeterS1M6 : public MonoMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M6(QWidget* parent = nullptr)
        : MonoMeter({.widths = {10, 34, 10, 46}, .heights = {10, 2, 2, 1, 83, 2}, .mirrored = true, .roundness = 0.4},
                    parent) {}
};
