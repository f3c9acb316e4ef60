/*
 * Keeps a strip's SOLO and MUTE buttons in step with its field's solo count. A changed SOLO is
 * announced first and its MUTE aligned afterwards, because the alignment reads the count that the
 * field updates on that signal. A changed MUTE is either recognised as an effect of the solo or
 * remembered as the user's own.
 */
#include "Solo.h"

#include <functional>

namespace {

struct Buttons {
    bool (Solo::*solo)() const;
    bool (Solo::*mute)() const;
    void (Solo::*clickSolo)(bool);
    void (Solo::*clickMute)(bool);
};

/// By side.
constexpr Buttons buttons[] = {
    {&Solo::getSoloState, &Solo::getMuteState, &Solo::setSoloClicked, &Solo::setMuteClicked},
    {&Solo::getSoloStateLeft, &Solo::getMuteStateLeft, &Solo::setSoloClickedLeft, &Solo::setMuteClickedLeft},
    {&Solo::getSoloStateRight, &Solo::getMuteStateRight, &Solo::setSoloClickedRight, &Solo::setMuteClickedRight},
};

} // namespace

void Solo::doGlobalSoloChanged(int /*count*/) {
    for (const Side side : {Linked, Left, Right})
        alignMute(side);
}

void Solo::loadSoloMuteState(bool link, bool solo, bool soloLeft, bool soloRight, bool mute, bool muteLeft,
                             bool muteRight) {
    mLinked = link;
    mRememberedMutes = {mute, muteLeft, muteRight};
    setSoloState(solo);
    setSoloStateLeft(soloLeft);
    setSoloStateRight(soloRight);
    // While the field has a solo, the stored mute lives only in mRememberedMutes and the button
    // shows the opposite of its SOLO.
    setMuteState(isAnySoloed() ? !solo : mute);
    setMuteStateLeft(isAnySoloed() ? !soloLeft : muteLeft);
    setMuteStateRight(isAnySoloed() ? !soloRight : muteRight);
}

bool Solo::givenMute(int side) const {
    return isAnySoloed() ? mRememberedMutes.at(side) : std::invoke(buttons[side].mute, this);
}

void Solo::setLinkState(bool link) {
    mLinked = link;

    // Those that come go first, so that the count does not touch zero in between.
    for (const Side side : {Linked, Left, Right}) {
        if ((side == Linked) == link && std::invoke(buttons[side].solo, this))
            std::invoke(buttons[side].clickSolo, this, true);
    }
    for (const Side side : {Linked, Left, Right}) {
        // Only the signal goes out and the button stays on, so linking back counts it again. With
        // linked and left solos on, linking takes the count from 1 to 2 and back to 1.
        if ((side == Linked) != link && std::invoke(buttons[side].solo, this))
            emit soloStateChanged(objectName(), false);
    }
}

bool Solo::soloChanged(Side side) {
    emit soloStateChanged(objectName(), std::invoke(buttons[side].solo, this));
    alignMute(side);
    return true;
}

bool Solo::muteChanged(Side side) {
    const bool muted = std::invoke(buttons[side].mute, this);
    // During a solo, alignMute() sets MUTE opposite to SOLO, so equal states mean the user pressed
    // it: unmuting a silenced strip solos it, muting a soloed one ends its solo.
    if (isAnySoloed() && muted != std::invoke(buttons[side].solo, this))
        return false;

    mRememberedMutes[side] = muted;
    if (isAnySoloed())
        std::invoke(buttons[side].clickSolo, this, !muted);
    return true;
}

void Solo::alignMute(Side side) {
    const bool wanted = isAnySoloed() ? !std::invoke(buttons[side].solo, this) : mRememberedMutes[side];
    if (std::invoke(buttons[side].mute, this) != wanted)
        std::invoke(buttons[side].clickMute, this, wanted);
}
