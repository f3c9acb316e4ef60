#pragma once

#include "SingleFaderMixerStrip.h"

/// The Live page's mixer strip of a stereo source, which goes straight through: left to left and right to right.
class MixerS1M2 : public SingleFaderMixerStrip {
    Q_OBJECT

public:
    explicit MixerS1M2(QWidget* parent = nullptr, const QString& name = {}) : SingleFaderMixerStrip(parent, name) {
        nameAfterClass();
    }

private:
    MixTerms::Terms termsOf(const MixState& state) const override {
        return MixTerms::balanced(state.faders[Both], {0, MixTerms::balanceRight});
    }

    void takeLevel(Channel channel, int level) override {
        meters().showOnSide(channel, level, shownState().faders[Both].gainDb());
    }
};
