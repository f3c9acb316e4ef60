#pragma once

#include "FieldMixerBase1.h"
#include "LoopbackStrip.h"
#include "Wiring.h"

#include <QHash>
#include <QList>

#include <utility>

// The ranges and options that the pages of every model give their strips.

/// A level that the device sets in steps: the breakpoints of a SteppedGainScale, and the gain of a new workspace.
struct SteppedGain {
    int top;
    int upper;
    int lower;
    int bottom;
    float initial;
};

template <typename Strip>
void setUpSteppedGain(Strip& strip, const SteppedGain& gain) {
    strip.setGainRange(gain.top, gain.upper, gain.lower, gain.bottom);
    strip.setGainDefault(gain.initial);
    strip.setGainAffectMute(true);
    strip.setChannelNameEditable(false);
}

/// `input` counts from 1.
template <typename Strip>
void setUpMicrophone(Strip& strip, int input) {
    strip.setGainRange(0, 88);
    strip.setGainDefault(26);
    strip.setGainAffectMute(true);
    strip.setChannelNameEditable(false);
    const QString number = QString::number(input);
    const QHash<QString, QString> words{{"English", "IN" + number}, {"Chinese", "输入" + number}};
    if constexpr (requires { strip.setAutoGainChannelString(words); })
        strip.setAutoGainChannelString(words);
}

/// A loopback has no mute in the device, and is silenced through its gain.
template <typename Strip>
void setUpLoopback(Strip& strip) {
    strip.setMuteAffectGain(true);
    strip.setGainWidgetDisable(-90);
    strip.setChannelNameEditable(false);
}

/// The groups of a source menu that follow "Mixer", each a title and its entries.
using SourceGroups = QList<std::pair<QString, QStringList>>;

/// Fills the source menu of a loopback or output strip, and keeps its button in the colour of the chosen mix.
/// The mixer has to have its mixes already.
template <typename Strip>
void offerSources(Strip& strip, const FieldMixerBase1& mixer, const SourceGroups& groups) {
    strip.setAudioSourceDefault("Mix A");
    strip.addAudioSource("Mixer", mixer.getSupportedMixerText());
    for (const auto& [title, sources] : groups)
        strip.addAudioSource(title, sources);

    onAttribute(strip, "AudioSource", mixer, [&strip, &mixer](const QString& source) {
        constexpr QColor noMix(216, 216, 216);
        const QColor color = mixer.getSelectedColorByMixerText(source);
        strip.setAudioSourceColor(color.isValid() ? color : noMix);
    });
}
