#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

/// The loudness of a signal, which is all that the simulation knows of it. Silent by default.
class Level {
public:
    Level() = default;

    /// Relative to full scale.
    static Level fromDb(double dB) { return Level(1).louder(dB); }
    double dB() const { return mAmplitude > 0 ? 20 * std::log10(mAmplitude) : -limitDb; }

    Level louder(double dB) const { return scaled(std::pow(10, std::clamp(dB, -limitDb, limitDb) / 20)); }
    Level scaled(double factor) const { return Level(std::min(mAmplitude * std::abs(factor), limitAmplitude)); }
    Level mutedIf(bool mute) const { return mute ? Level() : *this; }

    /// Signals that have nothing to do with each other add in power.
    Level operator+(Level other) const { return Level(std::hypot(mAmplitude, other.mAmplitude)); }

    /// As a meter frame carries it: tenths of a dB from -900 up, and 1 for a clip.
    qint32 meter() const { return mAmplitude > 1 ? 1 : qRound(std::max(dB(), -90.0) * 10); }

private:
    // Any 32-bit number can arrive as a gain. These keep the arithmetic finite.
    static constexpr double limitDb = 200;
    static constexpr double limitAmplitude = 1e10;

    explicit Level(double amplitude) : mAmplitude(amplitude) {}

    double mAmplitude = 0;
};

struct StereoLevel {
    Level left;
    Level right;

    StereoLevel louder(double dB) const { return {left.louder(dB), right.louder(dB)}; }
    StereoLevel mutedIf(bool mute) const { return {left.mutedIf(mute), right.mutedIf(mute)}; }
    StereoLevel operator+(StereoLevel other) const { return {left + other.left, right + other.right}; }
};
