/*
 * Templates that create a strip of the caller's type and configure its gain, mute and sources. The
 * creating functions start from named(), while withSources() extends a strip that already exists
 * and returns it, so it can wrap a call to one of the others.
 */
#pragma once

#include "GlobalFont.h"

#include <QStringList>

/// Origin, output and loopback strips as the pages set them up. The caller owns them.
namespace PageStrips {

// The four points of a gain range, from highest to lowest, and the default gain. Neighbouring
// points may coincide, as in playback, where 12, 12, -90, -90 leaves only two distinct values.
struct Level {
    int top;
    int upper;
    int lower;
    int bottom;
    float initial;
};

constexpr Level headphones{9, -10, -52, -90, -50};
constexpr Level bluetooth{0, -10, -89, -89, -6};
constexpr Level playback{12, 12, -90, -90, -6};
constexpr Level recording{0, 0, -90, -90, 0};

template <typename Strip>
Strip* named(const QString& name, const QString& channel) {
    auto* strip = new Strip;
    strip->setChannelNameEditable(false).setName(name).setChannelName(channel).setFont(GlobalFont::font());
    return strip;
}

template <typename Strip>
Strip* microphone(const QString& name, const QString& channel) {
    // Strip appears only in the return type, so it cannot be deduced and has to be passed on
    // explicitly.
    auto* strip = named<Strip>(name, channel);
    strip->setGainRange(0, 88).setGainDefault(26).setGainAffectMute(true);
    return strip;
}

template <typename Strip>
Strip* stepped(const QString& name, const QString& channel, const Level& level) {
    auto* strip = named<Strip>(name, channel);
    strip->setGainRange(level.top, level.upper, level.lower, level.bottom)
        .setGainDefault(level.initial)
        .setGainAffectMute(true);
    return strip;
}

template <typename Strip>
Strip* mutedByGain(const QString& name, const QString& channel) {
    auto* strip = named<Strip>(name, channel);
    // Here mute acts on gain, the reverse of the coupling in microphone() and stepped(); the gain
    // range stays as the strip's own constructor left it.
    strip->setMuteAffectGain(true).setGainWidgetDisable(-90);
    return strip;
}

template <typename Strip>
Strip* withSources(Strip* strip) {
    strip->setAudioSourceDefault("Mix A")
        .addAudioSource("Mixer", {"Mix A", "Mix B", "Mix C"})
        .addAudioSource("Input", {"IN 1", "IN 2", "IN 1+2", "AUX", "BT", "OTG IN"})
        .addAudioSource("Playback", {"Playback 1/2", "Playback 3/4", "Playback 9/10"});
    return strip;
}

} // namespace PageStrips
