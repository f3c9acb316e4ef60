/*
 * Keeps a link flag and two sets of pans for each mix, and turns faders and pans into the mix's
 * terms. The link state decides which faders, meters, buttons and stored pans are in force, while
 * one pair of dials serves both views. A derived class hands over its dials and buttons through
 * assemble(), which has to run before a state is read or shown, since the dial and pan pointers
 * are null until then.
 */
#include "StereoMixerStrip.h"

#include "ButtonBlock.h"
#include "GainMeter.h"
#include "IntegerSlider.h"
#include "LinearDial.h"
#include "LinkButton.h"
#include "VolumeMeterS1M3.h"

using namespace MixTerms;

namespace {

constexpr auto linkSuffix = "_Link";
constexpr int panCentre = panRight / 2;

struct Pan {
    const char* suffix;
    int initial;
};

// Linked channels start at the two ends, which keeps left and right apart; unlinked ones both
// start in the centre.
constexpr PerChannel<Pan> linkedPans{{{"_BalanceLinkedLeft", 0}, {"_BalanceLinkedRight", panRight}}};
constexpr PerChannel<Pan> unlinkedPans{{{"_BalanceUnlinkLeft", panCentre}, {"_BalanceUnlinkRight", panCentre}}};

const Pan& panOf(bool linked, Channel channel) {
    return (linked ? linkedPans : unlinkedPans)[channel];
}

} // namespace

StereoMixerStrip::StereoMixerStrip(QWidget* parent, const QString& name)
    : MixerStrip(parent, name, {.minimumSize = {80, 220}, .band = {.closeSide = NameBand::fiftyPerCent}}),
      mLink(addControl<LinkButton>("pushButtonLink")) {
    setJointMeter(addTextControl<VolumeMeterS1M3>("widgetUnlinkMeter"));
    addFader(Left, "widgetUnlinkVSliderLeft");
    addFader(Right, "widgetUnlinkVSliderRight");
    meters().joint->setScaleLineHidden(true);
    connect(mLink, &QPushButton::clicked, this, &StereoMixerStrip::on_pushButtonLink_clicked);
}

StereoMixerStrip& StereoMixerStrip::setLinkDefaultState(bool linked) {
    mLinkDefault = linked;
    return *this;
}

void StereoMixerStrip::assemble(const PerChannel<LinearDial*>& dials,
                                const std::array<ButtonBlock*, sides.size()>& blocks) {
    mDials = dials;
    for (const Channel channel : channels) {
        dials[channel]->setRange(0, panRight).setDoublePercent(true).showText(false).setDefault(panCentre);
        // The link state is read at the time of the move, so one connection serves both views: the
        // left dial writes "_BalanceUnlinkLeft" while unlinked and "_BalanceLinkedLeft" while
        // linked. The range and default are set before connecting, so setting them cannot store a
        // pan.
        connect(dials[channel], &ValueControl::valueChanged, this,
                [this, channel](float pan) { moveInMix(sideOf(channel), panOf(getLinkState(), channel).suffix, pan); });
        for (const bool linked : {true, false}) {
            const char* suffix = panOf(linked, channel).suffix;
            // The flag serves as the index: 0 holds the unlinked value and 1 the linked one. Both
            // values belong to the same dial, and showView() picks the one to restore.
            mPanValues[channel][linked] =
                &keepValue(
                     *dials[channel], [suffix](const QString& mix) { return mix + suffix; }, inEveryMix())
                     .readAs([this](const QString& key) { return float(storedDouble(key, 0, panRight)); });
        }
    }
    for (const Side side : sides)
        attachButtons(side, blocks[side]);
    for (QWidget* control : controlsOfView(true) + controlsOfView(false))
        control->hide();

    // The dials reach under the button's ends.
    mLink->raise();
}

// The pans of both views are listed whichever is shown, so each view finds its own values when the
// link changes.
MixerStrip::StoredKeys StereoMixerStrip::keysOf(const QString& mix) const {
    StoredKeys keys{{mix + linkSuffix, mLinkDefault}};
    for (const auto& pans : {linkedPans, unlinkedPans}) {
        for (const Pan& pan : pans)
            keys.append({mix + pan.suffix, pan.initial});
    }
    return keys + MixerStrip::keysOf(mix);
}

MixerStrip::MixState StereoMixerStrip::storedState(const QString& mix) const {
    MixState state = MixerStrip::storedState(mix);
    // The view is settled before the pans, because it chooses which pair of keys they are read
    // from.
    state.linked = storedFlag(mix + linkSuffix).orKept(mix == currentMix() ? getLinkState() : mLinkDefault);
    state.pans = storedPans(mix, state.linked);
    return state;
}

MixerStrip::MixState StereoMixerStrip::shownState() const {
    MixState state = MixerStrip::shownState();
    state.linked = getLinkState();
    state.pans = {mDials[LeftChannel]->value(), mDials[RightChannel]->value()};
    return state;
}

void StereoMixerStrip::showState(const MixState& state) {
    // The view comes first, with its pans; the base then shows the rest of the state.
    showView(state.linked);
    MixerStrip::showState(state);
}

Terms StereoMixerStrip::termsOf(const MixState& state) const {
    return panned(state.channelFaders(), state.pans);
}

void StereoMixerStrip::takeLevel(Channel channel, int level) {
    if (!mLevels.take(channel, level))
        return;
    const MixState state = shownState();
    // Either channel's level can alter the gain shown on both sides once the pans mix them, so a
    // new level on one channel redraws both.
    const PerChannel<int> gains = pannedMeterGains(state.channelFaders(), state.pans, mLevels);
    for (const Channel side : channels) {
        if (state.linked)
            meters().showOnSide(side, mLevels.level(side), gains[side]);
        else
            meters().showOnJoint(side, mLevels.level(side), gains[side]);
    }
}

/// A pan that is no number is where its dial stands in the view that is shown, which knows no value, and elsewhere at
/// its view's start. Its terms are held back either way.
PerChannel<float> StereoMixerStrip::storedPans(const QString& mix, bool linked) const {
    // Both conditions are needed: a dial's position means nothing for another mix, nor for the
    // other view of this one. A linked right channel elsewhere falls back to panRight, an unlinked
    // one to panCentre.
    const bool isShown = mix == currentMix() && linked == getLinkState();
    const auto stored = [&](Channel channel) {
        const float kept = isShown ? mDials[channel]->value() : float(panOf(linked, channel).initial);
        return panValue(linked, channel).storedIn(mix).value_or(kept);
    };
    return {stored(LeftChannel), stored(RightChannel)};
}

// Without the link flag it is unknown which faders and pans apply, so it holds back the terms of
// either channel. An unread pan of the view not in use holds back nothing.
bool StereoMixerStrip::holdsUnreadTerms(const QString& mix, const MixState& state, Channel channel) const {
    return MixerStrip::holdsUnreadTerms(mix, state, channel) || holdsNoFlag(mix + linkSuffix) ||
           !panValue(state.linked, channel).knowsIn(mix);
}

void StereoMixerStrip::takeShownTerms() {
    for (const Channel channel : channels)
        panValue(getLinkState(), channel).takeShown(mDials[channel]->value());
}

const StoredControl& StereoMixerStrip::panValue(bool linked, Channel channel) const {
    return *mPanValues[channel][linked];
}

// The two lists share no control. The dials and the link button are in neither, since they stay in
// use in both views.
QWidgetList StereoMixerStrip::controlsOfView(bool linked) const {
    if (linked)
        return {fader(Both), meters().sides[LeftChannel], meters().sides[RightChannel], buttons(Both)};
    return {fader(Left), fader(Right), meters().joint, buttons(Left), buttons(Right)};
}

void StereoMixerStrip::showView(bool linked) {
    for (QWidget* control : controlsOfView(!linked))
        control->hide();
    for (QWidget* control : controlsOfView(linked))
        control->show();
    for (const Channel channel : channels) {
        const Pan& pan = panOf(linked, channel);
        // The default follows the view too: the left dial's is 0 when linked and panCentre when
        // not.
        mDials[channel]->setDefault(pan.initial);
        // The pans shown are those stored for the current mix.
        panValue(linked, channel).restore();
    }
    mLink->setLinked(linked);
}

void StereoMixerStrip::on_pushButtonLink_clicked() {
    const bool linked = !getLinkState();
    showView(linked);
    // shownState() reads the link state, so it has to be set before changeInMix() works out the
    // terms. Only the flag is stored here; the faders and pans of both views keep their values.
    setLinkState(linked);
    changeInMix(linkSuffix, linked);
}
