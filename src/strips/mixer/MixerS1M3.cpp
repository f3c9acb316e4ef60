/*
 * Feeds the balances of two microphones into the terms and meters of a single-fader strip. The
 * balances are shared by the mixes, so applying one sends the other mixes from their stored values
 * and then updates the current one.
 */
#include "MixerS1M3.h"

#include <algorithm>

void MixerS1M3::doBalanceChanged() {
    // A strip that has not been loaded would silence the microphones in every mix.
    if (!isWidgetReady())
        return;
    for (const QString& mix : mixes()) {
        if (mix != currentMix())
            sendStoredMix(mix);
    }
    updateAttribute();
}

MixerS1M3& MixerS1M3::setBalance(Channel channel, std::optional<int> balance, bool apply) {
    // An unknown balance leaves the last number in place and just marks the channel, whose terms
    // are then withheld. A known one is clamped: 250 becomes 200.
    mBalanceUnknown[channel] = !balance;
    if (balance)
        mBalances[channel] = std::clamp(*balance, 0, MixTerms::balanceRight);
    if (apply)
        doBalanceChanged();
    return *this;
}

MixTerms::Terms MixerS1M3::termsOf(const MixState& state) const {
    return MixTerms::balanced(state.faders[Both], mBalances);
}

bool MixerS1M3::holdsUnreadTerms(const QString& mix, const MixState& state, Channel channel) const {
    return mBalanceUnknown[channel] || SingleFaderMixerStrip::holdsUnreadTerms(mix, state, channel);
}

void MixerS1M3::takeLevel(Channel channel, int level) {
    if (!mLevels.take(channel, level))
        return;
    const auto gains = MixTerms::balancedMeterGains(shownState().faders[Both], mBalances, mLevels);
    // Both sides are drawn anew, since either channel may feed both buses.
    for (const Channel side : Stereo::channels)
        meters().showOnSide(side, mLevels.level(side), gains[side]);
}
