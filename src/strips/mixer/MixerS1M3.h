#pragma once

#include "SingleFaderMixerStrip.h"

#include <optional>

/// The Live page's mixer strip of the two microphones, whose balances are set on their input strips.
class MixerS1M3 : public SingleFaderMixerStrip {
    Q_OBJECT

public:
    explicit MixerS1M3(QWidget* parent = nullptr, const QString& name = {}) : SingleFaderMixerStrip(parent, name) {
        nameAfterClass();
    }

    /// From 0, fully left, to 200. A balance that is not applied goes out with the strip's next change.
    MixerS1M3& setBalanceL(int balance, bool apply) { return setBalance(MixTerms::LeftChannel, balance, apply); }
    MixerS1M3& setBalanceR(int balance, bool apply) { return setBalance(MixTerms::RightChannel, balance, apply); }

    /// Nothing, where the workspace holds no balance of that microphone: its terms are then held back, in every mix,
    /// until its input strip or the interface gives it one.
    MixerS1M3& setBalance(Channel channel, std::optional<int> balance, bool apply);

    /// A balance holds for every mix: sends the others whole, and what has changed of the current one.
    void doBalanceChanged();

private:
    MixTerms::Terms termsOf(const MixState& state) const override;
    bool holdsUnreadTerms(const QString& mix, const MixState& state, Channel channel) const override;
    void takeLevel(Channel channel, int level) override;

    MixTerms::PerChannel<int> mBalances{};
    MixTerms::PerChannel<bool> mBalanceUnknown{};
    MixTerms::SourceLevels mLevels;
};
