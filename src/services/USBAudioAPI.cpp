#include "USBAudioAPI.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SilenceDb = -90.0;
constexpr double LargestGain = 0x1p53;

} // namespace

long long USBAudioAPI::LogToGain(double dB, double floor) {
    if (std::isnan(dB) || dB <= floor)
        return 0;
    return static_cast<long long>(std::min(std::pow(10.0, dB / 20.0) * UnityGain, LargestGain));
}

double USBAudioAPI::GainToLog(long long gain) {
    return gain <= 0 ? SilenceDb : 20.0 * std::log10(static_cast<double>(gain) / UnityGain);
}
