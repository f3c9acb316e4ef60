#pragma once

#include "MonoMeter.h"

/// The mono meter with its scale on the right.
class VolumeMeterS1M1 : public MonoMeter {
    Q_OBJECT
public:
    explicit VolumeMeterS1M1(QWidget* parent = nullptr)
        : MonoMeter({.widths = {10, 34, 10, 46}, .heights = {10, 2, 2, 1, 83, 2}}, parent) {}
};
