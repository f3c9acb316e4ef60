/*
 * Holds the faders and the solo, mute and phase buttons of up to three sides, and turns them into
 * four terms for each mix. A MixState is read either from the workspace or from the controls, and
 * the termsOf of the concrete strip calculates the terms from it. The current mix goes out through
 * sendValues, which keeps a record of what was sent, the others through sendStoredMix, which keeps
 * none. Terms that rest on values missing from the workspace are withheld on both paths.
 */
#include "MixerStrip.h"

#include "ButtonBlock.h"
#include "VSliderS1M1.h"
#include "VolumeMeterS1M4.h"
#include "VolumeMeterS1M5.h"

#include <functional>

using namespace MixTerms;

namespace {

// Indexed like MixTerms::Terms, so the order must stay the same as there: both channels into the
// left bus, then both into the right.
constexpr std::array termSuffixes{"_GainMLCL", "_GainMLCR", "_GainMRCL", "_GainMRCR"};

// By side.
constexpr std::array sideNames{"", "Left", "Right"};
// The handlers are picked by Side as an index, so they must stand in the order Both, Left, Right.
constexpr std::array soloHandlers{&Solo::doSolo, &Solo::doSoloLeft, &Solo::doSoloRight};
constexpr std::array muteHandlers{&Solo::doMute, &Solo::doMuteLeft, &Solo::doMuteRight};

} // namespace

// A button that the strip lacks has no block. It reads as off, and showing or clicking it does
// nothing.
bool MixerStrip::Button::isOn() const {
    return block && block->isOn(name);
}

void MixerStrip::Button::show(bool on) const {
    if (block)
        block->setOn(name, on);
}

void MixerStrip::Button::click(bool on) const {
    if (block)
        block->setClicked(name, on);
}

MixerStrip::MixerStrip(QWidget* parent, const QString& name, const StripFace::Look& look)
    : ChannelStrip(parent, name, look) {
    mMeters.sides = {addTextControl<VolumeMeterS1M4>("widgetLinkedMeterLeft"),
                     addTextControl<VolumeMeterS1M5>("widgetLinkedMeterRight")};
    for (GainMeter* meter : mMeters.sides)
        meter->setScaleLineHidden(true);
    // Just the linked fader is made here. Left and Right stay null unless a derived strip adds
    // them, and the loops over the sides skip a side without a fader.
    addFader(Both, "widgetLinkedVSlider");
}

MixerStrip& MixerStrip::setVolumeMeterLeft(int level) {
    takeLevel(LeftChannel, level);
    return *this;
}

MixerStrip& MixerStrip::setVolumeMeterRight(int level) {
    takeLevel(RightChannel, level);
    return *this;
}

MixerStrip& MixerStrip::setVolumeMeterLeftClear() {
    mMeters.clear(LeftChannel);
    return *this;
}

MixerStrip& MixerStrip::setVolumeMeterLeftSlip() {
    mMeters.slip(LeftChannel);
    return *this;
}

MixerStrip& MixerStrip::setVolumeMeterRightClear() {
    mMeters.clear(RightChannel);
    return *this;
}

MixerStrip& MixerStrip::setVolumeMeterRightSlip() {
    mMeters.slip(RightChannel);
    return *this;
}

void MixerStrip::handleFieldMixerChanged(const QString& mix) {
    // While the stored values are shown, the strip counts as not ready, so that filling the
    // controls does not pass for a change by the user.
    setWidgetReady(false);
    showState(storedState(mix));
    setWidgetReady(true);
    // sendStoredMix may have sent terms of this mix without recording them, so the old records
    // cannot tell what has changed.
    lastSent().forgetAll();
}

int MixerStrip::storedSolos(const QString& mix) const {
    const MixState state = storedState(mix);
    const auto& [both, left, right] = state.faders;
    // A linked strip counts once at most, an unlinked one up to twice: solo on left and right
    // gives 2.
    return state.linked ? int(both.solo) : int(left.solo) + int(right.solo);
}

void MixerStrip::addFader(Side side, const char* objectName) {
    auto* fader = addTextControl<VSliderS1M1>(objectName);
    // The start value is set before the signal is connected, or it would be taken for a move and
    // stored as one.
    fader->setRange(lowestFader, highestFader).setDefault(0).setValue(0).showInfinitesimal(true);
    // The slider reports fractions, and the mix gets whole dB: -5.6 becomes -6.
    connect(fader, &ValueControl::valueChanged, this,
            [this, side](float gain) { moveInMix(side, suffix("GAIN", side), qRound(gain)); });
    keepValue(
        *fader, [side](const QString& mix) { return mix + suffix("GAIN", side); }, inEveryMix());
    mControls[side].fader = fader;
}

void MixerStrip::attachButtons(Side side, ButtonBlock* block) {
    // A block may name its button by the bare caption or with the side. For Left, "SOLO" is tried
    // first, then "SOLOLeft". If neither exists, the result is an empty Button.
    const auto find = [block, side](const QString& caption) {
        const QString name = block->button(caption) ? caption : caption + sideNames[side];
        return block->button(name) ? Button{block, name} : Button{};
    };
    mControls[side].solo = find("SOLO");
    mControls[side].mute = find("MUTE");
    mControls[side].anti = find("ANTI");
    // The device plays the mute in the terms, and reports neither: a recall changes it without telling.
    if (mControls[side].mute.block) {
        // The keys are put together at each call, since the list of mixes may be assigned after
        // the buttons are attached.
        keepChoice(*block, [this, side] {
            QStringList keys;
            for (const QString& mix : mixes())
                keys.append(mix + suffix("MUTE", side));
            return keys;
        });
    }
    connect(block, &ButtonBlock::stateChanged, this,
            [this, side](const QString& name, const QString& state) { buttonChanged(side, name, state.toInt() != 0); });
}

void MixerStrip::changeInMix(const QString& suffix, const QVariant& value) {
    change(currentMix() + suffix, value);
}

void MixerStrip::moveInMix(Side carrier, const QString& suffix, const QVariant& value) {
    QStringList terms;
    for (const char* term : termSuffixes)
        terms.append(currentMix() + term);
    // The parameter hides the function of the same name, hence the qualified call. The mute and
    // terms shown are dealt with before the new value comes in.
    takeShownFlag(currentMix() + MixerStrip::suffix("MUTE", carrier), givenMute(carrier), terms);
    takeShownTerms();
    changeInMix(suffix, value);
}

MixerStrip::Side MixerStrip::sideOf(Channel channel) const {
    return sideOf(shownState(), channel);
}

void MixerStrip::sendStoredMix(const QString& mix) {
    MixState state = storedState(mix);
    // While the mix has a solo anywhere, solos replace the stored mutes. A fader at -6 with both
    // mute and solo on then plays at -6, and one without solo goes to -90.
    if (getOriginSoloState(mix) != 0) {
        for (Fader& fader : state.faders)
            fader.mute = !fader.solo;
    }
    // A mix that does not show this strip gets four zeros. They rest on no stored value, so none
    // is withheld.
    const bool visible = isVisibleIn(mix);
    const Terms terms = visible ? termsOf(state) : Terms{};
    const TermFlags withheld = visible ? unreadTerms(mix, state) : TermFlags{};
    for (size_t i = 0; i < terms.size(); ++i) {
        if (!withheld[i])
            announce(mix + termSuffixes[i], QString::number(terms[i]));
    }
}

/// A term carries a channel's fader unless that is muted. Terms run left channel, right channel, then again. A term
/// is held back for as long as the workspace holds no value of what it carries, a later mute, solo or link too.
MixerStrip::TermFlags MixerStrip::unreadTerms(const QString& mix, const MixState& state) const {
    // The mutes must be final in the state passed in, with solos already worked into them.
    const PerChannel<Fader> inForce = state.channelFaders();
    const auto unread = [&](Channel channel) {
        const Side side = sideOf(state, channel);
        // A muted channel does not need its fader position, so an unread one holds nothing back
        // there. An unread flag does so in either case.
        return holdsUnreadFlags(mix, side) || (!inForce[channel].mute && holdsUnreadTerms(mix, state, channel));
    };
    const bool left = unread(LeftChannel);
    const bool right = unread(RightChannel);
    // Each channel feeds both buses: an unread left channel withholds terms 0 and 2.
    return {left, right, left, right};
}

MixerStrip::Side MixerStrip::sideOf(const MixState& state, Channel channel) {
    // Linked, both channels hang on the one fader and its buttons.
    if (state.linked)
        return Both;
    return channel == LeftChannel ? Left : Right;
}

/// A mute or a phase that is no flag leaves the term unknown, and so does a solo while the mix has one.
bool MixerStrip::holdsUnreadFlags(const QString& mix, Side side) const {
    const auto unread = [&](const char* control) { return holdsNoFlag(mix + suffix(control, side)); };
    // The phase counts just where the side has an ANTI button.
    return unread("MUTE") || (mControls[side].anti.block && unread("ANTI")) ||
           (getOriginSoloState(mix) != 0 && unread("SOLO"));
}

// Here a channel rests on its fader alone. A strip whose terms use more, such as a balance, adds
// its own test.
bool MixerStrip::holdsUnreadTerms(const QString& mix, const MixState& state, Channel channel) const {
    return !valueOf(fader(sideOf(state, channel))).knowsIn(mix);
}

StoredControl::Settings MixerStrip::inEveryMix() const {
    // The constructor calls this before the field has assigned its mixes, so both are looked up
    // when needed instead of being copied now.
    return {.all = [this] { return mixes(); }, .shown = [this] { return currentMix(); }};
}

MixerStrip::StoredKeys MixerStrip::keysOf(const QString& mix) const {
    StoredKeys keys;
    const auto add = [&](const char* control, const QVariant& initial) {
        for (const Side side : sides) {
            if (fader(side))
                keys.append({mix + suffix(control, side), initial});
        }
    };
    // Whether the strip has ANTI is judged by the linked side, and then holds for its other sides
    // too.
    if (mControls[Both].anti.block)
        add("ANTI", false);
    add("GAIN", 0);
    add("SOLO", false);
    add("MUTE", false);
    return keys;
}

/// Where an unread fader stays: the current mix's where it stands, another's at the default, as it would show.
double MixerStrip::keptPosition(const QString& mix, Side side) const {
    return mix == currentMix() ? fader(side)->value() : fader(side)->defaultValue();
}

/// What is no flag stays as shown in the current mix, and elsewhere off, as it would show.
MixerStrip::MixState MixerStrip::storedState(const QString& mix) const {
    const bool isShown = mix == currentMix();
    MixState state;
    for (const Side side : sides) {
        if (!fader(side))
            continue;
        const auto& [shownFader, solo, mute, anti] = mControls[side];
        // The button is asked only for the current mix, as it shows nothing about the others.
        const auto flag = [&](const char* control, const Button& button) {
            return storedFlag(mix + suffix(control, side)).orKept(isShown && button.isOn());
        };
        state.faders[side] = {.position =
                                  int(valueOf(shownFader).storedIn(mix).value_or(float(keptPosition(mix, side)))),
                              .solo = flag("SOLO", solo),
                              .mute = flag("MUTE", mute),
                              .inverted = anti.block && flag("ANTI", anti)};
    }
    return state;
}

// Reads the mutes as the buttons show them, including those that a solo has caused.
MixerStrip::MixState MixerStrip::shownState() const {
    MixState state;
    for (const Side side : sides) {
        const auto& [fader, solo, mute, anti] = mControls[side];
        if (fader)
            state.faders[side] = {fader->value(), solo.isOn(), mute.isOn(), anti.isOn()};
    }
    return state;
}

void MixerStrip::showState(const MixState& state) {
    for (const Side side : sides) {
        mControls[side].anti.show(state.faders[side].inverted);
        // The state shown is the one stored for the current mix.
        if (fader(side))
            valueOf(fader(side)).restore();
    }
    // Solo and mute are handed over together, after phase and faders, as their effect depends on
    // the link and on both sides.
    const auto& [both, left, right] = state.faders;
    loadSoloMuteState(state.linked, both.solo, left.solo, right.solo, both.mute, left.mute, right.mute);
}

MixerStrip::StoredKeys MixerStrip::storedKeys() const {
    StoredKeys keys;
    for (const QString& mix : mixes())
        keys += keysOf(mix);
    return keys;
}

void MixerStrip::restoreControls() {
    const QString current = currentMix();
    for (const QString& mix : mixes()) {
        // The current mix is left out, because it is restored through the controls below and its
        // terms go out with sendValues.
        if (mix == current)
            continue;
        // For another mix, the enabled state and the stored values are echoed before its terms are
        // sent.
        echo(enableKeyOf(mix), flagText(isVisibleIn(mix)));
        echoStored(keysOf(mix));
        sendStoredMix(mix);
    }
    showState(storedState(current));
}

void MixerStrip::sendValues() {
    // No solo is worked in here as in sendStoredMix, since the shown mutes already contain it.
    const MixState state = shownState();
    // A disabled strip sends four zeros, and withholds none of them.
    const Terms terms = isWidgetEnable() ? termsOf(state) : Terms{};
    const TermFlags withheld = isWidgetEnable() ? unreadTerms(currentMix(), state) : TermFlags{};
    for (size_t i = 0; i < terms.size(); ++i) {
        const QString attribute = currentMix() + termSuffixes[i];
        const QString text = QString::number(terms[i]);
        // A term goes out when the record accepts it. A withheld one is passed along too, so that
        // the record learns of it.
        if (recordUnlessUnread(attribute, text, withheld[i]))
            announce(attribute, text);
    }
}

void MixerStrip::buttonChanged(Side side, const QString& name, bool on) {
    const Controls& controls = mControls[side];
    if (name == controls.solo.name) {
        // A solo is heard through the mutes that it causes, and those send the others' terms. The strip's own go out
        // too, since a load may have held them back.
        if (std::invoke(soloHandlers[side], this))
            save(currentMix() + suffix("SOLO", side), on);
        updateAttribute();
    } else if (name == controls.mute.name) {
        // The handler's result decides whether the mute is saved as the strip's own. The terms are
        // updated either way.
        if (std::invoke(muteHandlers[side], this))
            save(currentMix() + suffix("MUTE", side), on);
        updateAttribute();
    } else if (name == controls.anti.name) {
        // The phase has no handler in Solo, so it is changed directly under the key of the current
        // mix.
        changeInMix(suffix("ANTI", side), on);
    }
}

QString MixerStrip::suffix(const char* control, Side side) {
    // "GAIN" gives "_GAIN" for Both and "_GAINLeft" for Left. With the mix in front, the key is
    // "MixA_GAINLeft".
    return u'_' + QString(control) + sideNames[side];
}
