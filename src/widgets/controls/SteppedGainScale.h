#pragma once

#include <QString>

/// A range of decibels whose steps grow towards the quiet end: halves from `top` down to `upper`, whole numbers from
/// there down to `lower`, even numbers from there down to `bottom`.
struct SteppedGainScale {
    static constexpr float finestStep = 0.5F;

    int top = 0;
    int upper = -10;
    int lower = -20;
    int bottom = -30;

    float clamped(float value) const;
    bool isOnGrid(float value) const;
    /// The grid value at or below a value held to the range: never the louder one.
    float below(float value) const;

    /// Takes `count` steps, up when positive, each as long as the zone it starts in asks.
    float walk(float value, int count) const;
    /// Takes `count` steps, all as long as the first.
    float leap(float value, int count) const;

    /// "+3.5" or "-4.0" in the zone of halves, "-12" below it.
    QString text(float value) const;
};
