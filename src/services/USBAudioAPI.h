#pragma once

/// The audio-device service.
class USBAudioAPI {
public:
    /// 0 dB as a linear gain in the device's fixed point.
    static constexpr long long UnityGain = 1LL << 25;

    /// A level in dB as a linear gain, cut towards zero. It is 0 at or below `floor` and for a level that is not a
    /// number, and stops growing at 2^53, so that sums of gains still fit 64 bits.
    static long long LogToGain(double dB, double floor);
    /// A linear gain as a level in dB; -90 for a gain of 0 or less.
    static double GainToLog(long long gain);
};
