/*
 * Turns faders and pans or balances into the four terms of a mix, and source levels into the gains
 * that meters add. Pans and balances run through the same templates, with float and a scale to 100
 * for the one, long long and a scale to 200 for the other. Both paths convert dB to linear gain,
 * divide it between the buses and add up or cast the shares.
 */
#include "MixTerms.h"

#include "MeterBallistics.h"
#include "USBAudioAPI.h"

#include <algorithm>

namespace MixTerms {

namespace {

long long linear(double dB) {
    return USBAudioAPI::LogToGain(dB, lowestFader);
}

/// Divides two gains between the buses, in the order of the terms and in the arithmetic of Number.
template <typename Number, typename Position>
std::array<Number, 4> spread(long long left, long long right, const PerChannel<Position>& positions, int fullRight) {
    // Multiplying comes before dividing, or whole numbers would lose the share: 1000 * 50 / 200 is
    // 250, but 50 / 200 alone is 0.
    const auto share = [fullRight](long long gain, Position part) { return Number(gain) * part / fullRight; };
    return {share(left, fullRight - positions[LeftChannel]), share(right, fullRight - positions[RightChannel]),
            share(left, positions[LeftChannel]), share(right, positions[RightChannel])};
}

template <typename Number, typename Position>
Terms terms(const PerChannel<Fader>& faders, const PerChannel<Position>& positions, int fullRight) {
    // A muted fader enters at lowestFader, through gainDb(). The sign carries the phase into both
    // buses.
    const auto gain = [](const Fader& fader) { return linear(fader.gainDb()) * (fader.inverted ? -1 : 1); };
    const auto shares = spread<Number>(gain(faders[LeftChannel]), gain(faders[RightChannel]), positions, fullRight);
    return {int(shares[0]), int(shares[1]), int(shares[2]), int(shares[3])};
}

template <typename Number, typename Position>
PerChannel<int> meterGains(const PerChannel<Fader>& faders, const PerChannel<Position>& positions, int fullRight,
                           const SourceLevels& levels) {
    // The phase is left out here, so the two channels add up in a bus even if one is inverted.
    const auto faded = [&](Channel channel) { return linear(levels.dB(channel) + faders[channel].gainDb()); };
    const auto above = [&](Channel channel, Number bus) {
        return int(USBAudioAPI::GainToLog(static_cast<long long>(bus)) - levels.dB(channel));
    };
    const auto shares = spread<Number>(faded(LeftChannel), faded(RightChannel), positions, fullRight);
    // With balances 0 and 200, a left level of -20 dB and a fader at -6, the left bus lies at
    // about -26 dB, so the meter gain is about -6.
    return {above(LeftChannel, shares[0] + shares[1]), above(RightChannel, shares[2] + shares[3])};
}

} // namespace

bool SourceLevels::take(Channel channel, int level) {
    if (level > MeterBallistics::clipLevel)
        return false;
    // Lower levels are raised to silence: -1200 is kept as -900.
    mLevels[channel] = std::max(level, silence);
    return true;
}

Terms panned(const PerChannel<Fader>& faders, const PerChannel<float>& pans) {
    return terms<float>(faders, pans, panRight);
}

Terms balanced(const Fader& fader, const PerChannel<int>& balances) {
    return terms<long long>({fader, fader}, balances, balanceRight);
}

PerChannel<int> pannedMeterGains(const PerChannel<Fader>& faders, const PerChannel<float>& pans,
                                 const SourceLevels& levels) {
    return meterGains<float>(faders, pans, panRight, levels);
}

PerChannel<int> balancedMeterGains(const Fader& fader, const PerChannel<int>& balances, const SourceLevels& levels) {
    return meterGains<long long>({fader, fader}, balances, balanceRight, levels);
}

} // namespace MixTerms
